/*
 * Holds the shipped pictures, texts, sounds and animations against the code that uses them. The
 * ShippedArt tests run once for each art size, put screens and widgets on show and measure them in
 * stage points. The ShippedAssets tests read the level data, scripts and timelines without placing
 * anything, and check that these agree with one another. Both rely on the base fixture having
 * brought the game to its home screen.
 */
#include "Assets.h"

#include "animation/Timeline.h"
#include "game/Game.h"
#include "game/Global.h"
#include "game/core/GameText.h"
#include "game/core/Screen.h"
#include "game/hud/MuteButton.h"
#include "game/hud/WarningRules.h"
#include "game/screens/Hints.h"
#include "game/screens/LevelThumb.h"
#include "game/screens/UnlockedSign.h"
#include "platform/display/BitmapFont.h"
#include "tests/game/shell/StartedGame.h"

#include <set>

namespace game {
namespace {

/// Tried with the standard art and with the double-size art.
class ShippedArt : public StartedGame, public testing::WithParamInterface<bool> {
protected:
    // The art size is chosen in the constructor because SetUp, which runs next, carries the
    // application through its start-up.
    ShippedArt() { Constants::USEHD = GetParam(); }

    // Tests two opposite corners. The far one is drawn in by 0.01 so that a rectangle matching the
    // outer one exactly still counts as inside: for the 852 by 480 stage against itself, the
    // points are (0, 0) and (851.99, 479.99).
    static bool encloses(const display::Rect& outer, const display::Rect& inner) {
        return outer.contains({inner.x, inner.y}) && outer.contains({inner.right() - 0.01, inner.bottom() - 0.01});
    }

    // Looks the picture up in the current scene by its texture's name, so the screen or widget
    // that shows it has to be up first.
    display::Rect boundsOf(std::string_view texture) {
        return app.find(Assets::getTexture(texture).name()).value().bounds;
    }

    // Walks down through sprites and checks the text fields it finds; other objects are passed
    // over. The picture must be given in stage coordinates, since the text's bounds are converted
    // to them before the comparison.
    static void expectTextsToFit(const display::DisplayObject& object, const display::Rect& picture, const Font& font) {
        if (const display::Sprite* sprite = object.asSprite()) {
            for (const auto& child : sprite->children())
                expectTextsToFit(*child, picture, font);
        } else if (const auto* field = dynamic_cast<const display::TextField*>(&object)) {
            EXPECT_TRUE(encloses(picture, field->stageTransform().apply(field->textBounds()))) << field->text();
            // Checked in the field's own units as well, because a text can overflow its field and
            // still lie within the picture.
            EXPECT_LE(field->textBounds().width, field->width()) << field->text();
            EXPECT_LE(field->textBounds().height, field->height()) << field->text();
            // A line break needs no glyph; any other character must have one in the font, or it
            // could not be drawn.
            for (const char32_t character : base::decodeUtf8(field->text()))
                EXPECT_TRUE(character == '\n' || display::BitmapFont::named(font.name())->glyph(character))
                    << field->text();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, ShippedArt, testing::Bool(), [](const auto& run) { return run.param ? "HD" : "Standard"; });

// Start-up has opened every sound and font; each screen and widget throws when one of its textures is missing.
TEST_P(ShippedArt, EveryScreenAndWidgetHasItsPicturesAtTheRightSize) {
    auto& game = dynamic_cast<Game&>(*app.display.root());
    const display::Rect stage{0, 0, 852, 480};
    // The two limits catch opposite errors of scale: a picture drawn too large leaves the stage,
    // and one drawn too small falls short of the least width. The same numbers serve both art
    // sizes because bounds are in stage points.
    const auto expectOnStage = [&](std::string_view texture, double leastWidth) {
        EXPECT_TRUE(encloses(stage, boundsOf(texture))) << texture;
        EXPECT_GE(boundsOf(texture).width, leastWidth) << texture;
    };

    for (const auto& [screen, picture] : {std::pair{screens::HOME, "start_screen_logo"},
                                          {screens::LEVELS, "levelsscreen_frame"},
                                          {screens::CREDITS, "creditsscreen_popup_full"},
                                          {screens::INSTRUCTIONS, "instructionsscreen_popup"},
                                          {screens::PAUSE, "pausescreen_popup"},
                                          {screens::INTRA_LEVEL, "intralevelscreen_popup"},
                                          {screens::GAME_OVER, "gameoverscreen_popup"},
                                          {screens::UPGRADES, "upgrades_popup"},
                                          {screens::WINNER, "winnerscreen"}}) {
        game.loadScreen(screen);
        expectOnStage(picture, 340);
    }

    game.loadScreen(screens::LOADING, 0);
    app.wait(1000);
    // The arguments are the other way round here: the background has to cover the whole stage and
    // may reach beyond it.
    EXPECT_TRUE(encloses(boundsOf("screen_gameboard_bg-960"), stage));
    expectOnStage("coffeedispenser-foreground", 100);
    for (const std::string sign : {"powerup-espresso", "powerup-shuffle", "powerup-drag"}) {
        EXPECT_NEAR(boundsOf(sign + "-gray").width, 158, 5);
        EXPECT_EQ(Assets::getTexture(sign).width(), Assets::getTexture(sign + "-gray").width());
    }
    EXPECT_GT(Assets::getTextures("powerup-timer").size(), 1U);
    EXPECT_NO_THROW(MuteButton(true));
}

TEST_P(ShippedArt, EveryLevelsCardHasItsNumberAndIcon) {
    for (int index = 0; index < Global::Data().LevelCount(); ++index)
        for (const bool locked : {false, true}) {
            const LevelThumb thumb(index, locked);
            // One object for each digit of the level number comes on top of two others: index 8
            // shows "9" and gives 3, index 9 shows "10" and gives 4.
            EXPECT_EQ(listScene(thumb).size(), 2 + std::to_string(index + 1).size()) << index;
            EXPECT_TRUE(encloses({0, 0, 164, 112}, thumb.bounds())) << index;
        }
}

TEST_P(ShippedArt, EveryHintFitsItsField) {
    std::vector<int> silentLevels;
    for (int index = 0; index < 71; ++index) {
        const GameText hint(234, 100, fonts::REGULAR_20, std::string(hintAfterLevel(index)));
        expectTextsToFit(hint, hint.bounds(), fonts::REGULAR_20);
        if (hint.text().empty())
            silentLevels.push_back(index);
    }
    // The list is exact, so giving a hint to one of these levels, or emptying another, means
    // changing it too. NoIntermissionIsBlank then requires an announcement wherever a hint is
    // empty.
    EXPECT_THAT(silentLevels, testing::ElementsAre(3, 9, 10, 12, 13, 16, 19, 20, 21, 28, 29, 30));
}

TEST_P(ShippedArt, EveryAnnouncementFitsItsSign) {
    for (const Announcement& announcement : announcements()) {
        auto& sign = put<UnlockedSign>(announcement);
        const display::Rect board = boundsOf("unlocked-sign");
        expectTextsToFit(sign, board, fonts::REGULAR_20);
        EXPECT_TRUE(encloses(board, boundsOf(announcement.icon))) << announcement.icon;
    }
}

using ShippedAssets = StartedGame;

TEST_F(ShippedAssets, NoIntermissionIsBlank) {
    const GameData& data = Global::Data();
    // Stops one short of the level count, as nothing follows the last level.
    for (int index = 0; index + 1 < data.LevelCount(); ++index) {
        // A null result means there is nothing to announce after this level, and the hint is
        // judged instead.
        const Announcement* announcement = announcementFor(data.Levels[index].Unlocked);
        EXPECT_NE(announcement ? announcement->description : hintAfterLevel(index), "") << index;
    }
}

TEST_F(ShippedAssets, EveryAnimationOutlastsItsCuesAndTheirClips) {
    const Timeline& timeline = Assets::getTimeline("perkwell-sheets", "perkwell-animations");
    for (const StateScript& script : stateScripts()) {
        SCOPED_TRACE(script.animation);
        const GAnimation* animation = timeline.find(script.animation);
        ASSERT_TRUE(animation);
        for (const GAnimationFrame& frame : animation->frames)
            EXPECT_FALSE(frame.parts.empty());

        for (const Cue& cue : script.cues()) {
            // The time from the cue's frame to the animation's end. With 60 frames, a cue at 45
            // and, say, 30 frames a second, (60 - 45) × 1000 / 30 leaves 500 ms for the clip.
            const double millisLeft =
                (animation->frameCount() - cue.frame) * 1000.0 / display::Display::FRAMES_PER_SECOND;
            int clips = 0;
            for (const warning::CueSound& sound : warning::cueSounds())
                if (sound.cue == cue.name) {
                    EXPECT_LE(Assets::getSFX(sound.clip)->length(), millisLeft) << sound.clip;
                    ++clips;
                }
            // Works both ways: "twitch3" must have no clip, and any other cue must have at least
            // one, so a misspelt cue name shows up here.
            EXPECT_EQ(clips == 0, cue.name == "twitch3") << cue.name;
        }
    }
}

TEST_F(ShippedAssets, StatesThatCanRepeatLoopBackToBeforeTheirFirstCue) {
    const Timeline& timeline = Assets::getTimeline("perkwell-sheets", "perkwell-animations");
    // A set, because the same state can turn up in the recipes of several warning levels.
    std::set<CharacterState> repeating;
    for (const double level : {0, 10, 30, 60, 90}) {
        repeating.insert(warning::loopAt(level).base);
        for (const LoopRecipe::Extra& extra : warning::loopAt(level).extras)
            repeating.insert(extra.state);
    }
    for (const CharacterState state : repeating) {
        const StateScript& script = scriptOf(state);
        const int loopAt = timeline.find(script.animation)->loopAt;
        // A negative loopAt means the animation does not loop. Looping back to a frame past the
        // first cue would leave that cue out of the repeats: with a cue at 5 and a loop to 10, it
        // would be heard once only.
        EXPECT_TRUE(loopAt >= 0 && (script.cues().empty() || loopAt < script.cues().front().frame)) << script.animation;
    }
}

TEST_F(ShippedAssets, WhatIsMissingIsNamed) {
    const auto names = [](const char* name) {
        return testing::ThrowsMessage<base::InputError>(testing::HasSubstr(name));
    };
    EXPECT_THAT([] { Assets::getTexture("teapot"); }, names("'teapot'"));
    EXPECT_THAT([] { Assets::getTimeline("perkwell-sheets", "waltz"); }, names("'waltz'"));
    // Sound names ignore case, and an unknown sound gives a null result, whereas an unknown
    // texture or timeline throws an error that names it.
    EXPECT_EQ(Assets::getSFX("BassWalker"), Assets::getSFX("basswalker"));
    EXPECT_FALSE(Assets::getSFX("dravin"));
}

} // namespace
} // namespace game
