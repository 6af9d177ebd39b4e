/*
 * Builds the popup between two levels in one pass. The name passed in is looked up among the
 * announcements, and the result decides the lower half: a sign if one is found, otherwise a hint
 * for the current level. The level's numbers are written over the labels in the popup's picture,
 * so their offsets have to match it.
 */
#include "game/screens/IntraLevelScreen.h"

#include "game/Events.h"
#include "game/Global.h"
#include "game/core/GameText.h"
#include "game/screens/Hints.h"
#include "game/screens/UnlockedSign.h"

namespace game {
namespace {

// From the popup's top left; its picture has the labels.
constexpr double NUMBERS_RIGHT = 288;
constexpr double NUMBER_HEIGHT = 25;
constexpr double SIGN_TOP = 198;
constexpr display::Rect HINT_BOX{58, 254, 234, 100};

} // namespace

IntraLevelScreen::IntraLevelScreen(std::string_view unlocked) : OverlayScreen("intralevelscreen_popup") {
    const Announcement* announcement = announcementFor(unlocked);
    if (announcement) {
        const auto sign = add<UnlockedSign>(*announcement);
        sign->move(popup().center().x - (sign->width() - 5) / 2, popup().y + SIGN_TOP);
        // Some announcements carry no reward. Where there is one it is recorded while the screen
        // is built, so each screen built for it records it once more.
        if (!announcement->reward.empty())
            Global::Data().recordInAppReward(announcement->reward);
    }

    const auto menu = addMenuButton();
    layOutRow({addButton("Button_Next", events::LOAD_NEXT_LEVEL), menu});
    addNumbers();
    if (!announcement)
        addHint();
}

void IntraLevelScreen::addNumbers() {
    // The box grows to the left while its right edge stays at 288: a width of 108 starts at 180,
    // and one of 147 at 141. That keeps the numbers in one right-aligned column.
    const auto addNumber = [this](double number, double top, double boxWidth = 108) {
        const auto text =
            add<GameText>(boxWidth, NUMBER_HEIGHT, fonts::BOLD_24, Global::FormatNumberWithCommas(number));
        text->setAlign(display::HAlign::Right, display::VAlign::Top);
        text->setPosition(popup().x + NUMBERS_RIGHT - boxWidth, popup().y + top);
    };
    const Level& level = Global::Data().CurrentLevel();
    addNumber(level.CurrentMatches, 81);
    addNumber(level.CurrentCombos, 101);
    addNumber(level.CurrentTimerBonus, 121);
    addNumber(level.CurrentScore, 144);
    // The running total gets a wider box than the level's own numbers.
    addNumber(Global::Data().TotalScore, 171, 147);
}

void IntraLevelScreen::addHint() {
    const std::string hint(hintAfterLevel(Global::Data().CurrentLevel().LevelIndex));
    const auto text = add<GameText>(HINT_BOX.width, HINT_BOX.height, fonts::REGULAR_20, hint);
    text->setAlign(display::HAlign::Left, display::VAlign::Top);
    text->setPosition(popup().x + HINT_BOX.x, popup().y + HINT_BOX.y);
}

} // namespace game
