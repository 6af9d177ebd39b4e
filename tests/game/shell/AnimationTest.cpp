/*
 * Plays frame animations in a started game and records what they report. The first fixture feeds a
 * small hand-written timeline to a GMovieClip and gathers its callbacks into one string; the
 * second runs the real PerkwellCharacter and collects the cues it sends out. Both advance time by
 * whole display frames, so the expected sequences are exact.
 */
#include "animation/GMovieClip.h"
#include "game/Events.h"
#include "game/hud/PerkwellCharacter.h"
#include "tests/game/shell/StartedGame.h"

namespace game {
namespace {

using When = PerkwellCharacter::When;
using testing::ElementsAre;

class TimelinePlayer : public StartedGame {
protected:
    GMovieClip& putClip() {
        auto& clip = put<GMovieClip>(_timeline);
        // The callbacks write into one shared string, so their order relative to one another is
        // tested as well as their number.
        clip.onTick = [&] { story += std::to_string(clip.currFrameIndex()) + " "; };
        clip.onLoop = [&] { story += "loop" + std::to_string(clip.currFrameIndex()) + " "; };
        clip.onComplete = [&] { story += "end"; };
        return clip;
    }

    std::string story;

private:
    const Timeline _timeline = readTimeline(readSheet(R"(<Textures><TextureSheet>
            <Texture name="hook" path="chainhook.png" registrationPointX="4" registrationPointY="2" zIndex="5"/>
            <Texture name="link" path="chainlink.png" zIndex="1"/>
        </TextureSheet></Textures>)",
                                                      "sheet"),
                                            R"(<Animations><Animation name="round" frameCount="3" loopAt="1"/>
            <Animation name="once" frameCount="2">
                <Part name="hook"><Frame index="0"/><Frame index="1" x="30" y="40" scaleX="2" rotation="90"/></Part>
                <Part name="link"><Frame index="0"/></Part>
        </Animation></Animations>)",
                                            "animations");
};

TEST_F(TimelinePlayer, LoopsFromItsLoopFrameOrStopsAtTheEnd) {
    GMovieClip& clip = putClip();
    clip.loadAnim("round");
    clip.play();
    runFrames(5);
    clip.loadAnim("once");
    clip.play();
    runFrames(5);
    // "round" has frames 0 to 2 and loops at 1: it ticks 1 and 2, then the wrap back to 1 reports
    // a loop instead of a tick. "once" ticks 1 and then completes, and its remaining three frames
    // add nothing.
    EXPECT_EQ(story, "1 2 loop1 2 loop1 1 end");
    EXPECT_TRUE(app.display.isResting());
}

TEST_F(TimelinePlayer, DrawsAFramesPartsByDepthAboutTheirRegistrationPoints) {
    GMovieClip& clip = putClip();
    clip.loadAnim("once");
    // The link has zIndex 1 and the hook 5, so the link is listed first although its part comes
    // second in the animation.
    EXPECT_EQ(listScene(clip).at(0).caption.value, "chainlink");
    const display::Rect upright = listScene(clip).at(1).bounds;

    clip.play();
    runFrames(1);
    ASSERT_EQ(listScene(clip).size(), 1U);
    const display::Rect turned = listScene(clip)[0].bounds;
    // The registration point (4, 2) lands on (30, 40). After the quarter turn, the 2 points above
    // it reach right to 30 + 2 = 32, and the 4 points to its left, doubled by scaleX, reach up to
    // 40 - 8 = 32. The old width, doubled, becomes the height.
    EXPECT_NEAR(turned.right(), 30 + 2, 1e-9);
    EXPECT_NEAR(turned.y, 40 - 2 * 4, 1e-9);
    EXPECT_NEAR(turned.height, 2 * upright.width, 1e-9);
}

TEST_F(TimelinePlayer, AnUnknownAnimationLeavesTheLastPictureStanding) {
    GMovieClip& clip = putClip();
    clip.loadAnim("once");
    clip.play();
    clip.loadAnim("Once");
    clip.play();
    runFrames(3);
    // Names are case-sensitive, so "Once" is not found. That load also ends the playback already
    // begun, since even "once" reports no tick, and both parts of its frame 0 stay on show.
    EXPECT_EQ(story, "");
    EXPECT_EQ(listScene(clip).size(), 2U);
}

class Character : public StartedGame {
protected:
    PerkwellCharacter& putCharacter() {
        auto& character = put<PerkwellCharacter>();
        // The listeners are attached before start(), so no cue can go by unheard.
        character.addEventListener(events::DRAVIN_SFX, &listeners, [this](const display::Event& event) {
            heard.emplace_back((*event.dataAs<const Cue*>())->name);
        });
        character.addEventListener(events::FREAKOUT_DONE, &listeners, [this] { heard.emplace_back("done"); });
        character.start();
        return character;
    }

    std::vector<std::string> heard;
};

TEST_F(Character, AnInterruptionDropsPendingCuesAndLaterRequestsJumpTheQueue) {
    PerkwellCharacter& character = putCharacter();
    character.addStateChange(STATE_SIP, When::Now);
    runFrames(6);
    character.addStateChange(STATE_REFILL1, When::Now);
    character.addStateChange(STATE_SPEECH1, When::Next);
    character.addStateChange(STATE_SPEECH2, When::Next);
    runFrames(600);
    // Nothing from the interrupted sip is heard. A Next request goes in front of those already
    // waiting, so speech2, asked for last, comes before speech1.
    EXPECT_THAT(heard, ElementsAre("refill", "refill-reaction-long", "refill-reaction-short", "speech2", "speech1"));
    EXPECT_EQ(character.currentState(), STATE_IDLE);
}

TEST_F(Character, FreaksOutOnceAndStaysDown) {
    PerkwellCharacter& character = putCharacter();
    character.addStateChange(STATE_FREAKOUT, When::Now);
    character.addStateChange(STATE_SPEECH4, When::Next);
    runFrames(1);
    character.addStateChange(STATE_FREAKOUT, When::Now);
    runFrames(600);
    // The waiting speech is never heard, and the second freak-out request, made a frame later,
    // does not start the animation again.
    EXPECT_THAT(heard, ElementsAre("freakout", "done"));
    EXPECT_TRUE(character.isPaused());
}

} // namespace
} // namespace game
