/*
 * Lays the title screen out around its logo. The constructor centres the logo and keeps its
 * bounds, and the credits tab and the main buttons are then placed from those bounds, so the logo
 * has to come first. The links are placed from the stage's box instead. After that the buttons
 * send their events by themselves, and the code that still runs here is the sliding of the credits
 * tab under the pointer.
 */
#include "game/screens/HomeScreen.h"

#include "game/Events.h"
#include "game/Global.h"
#include "game/core/GameImage.h"
#include "game/core/RowLayout.h"
#include "platform/display/Scheduler.h"

namespace game {
namespace {

constexpr double BUTTON_WIDTH = 121;
constexpr double BUTTON_HEIGHT = 51;
/// Makes room for a fourth button.
constexpr double CROWDED_SCALE = 0.9;
// Shares of the tab's width that stay behind the logo: 0.6 at rest and 0.4 under the pointer, so
// it slides out by a fifth of its width.
constexpr double CREDITS_BTN_HIDEXPERC = 0.6;
constexpr double CREDITS_BTN_SHOWXPERC = 0.4;
constexpr double LINK_SPACING = 10;

} // namespace

// The tab is added in the initializer list, ahead of the logo, which therefore covers its hidden
// part.
HomeScreen::HomeScreen()
    : _creditsTab(addButton("startscreen_credits", events::LOAD_SCREEN, std::string(screens::CREDITS))) {
    const auto logo = add<GameImage>("start_screen_logo");
    logo->setPosition((background().width - logo->width()) / 2, (background().height - logo->height()) / 2);
    _logo = logo->bounds();

    _creditsTab->setPosition(creditsTabX(CREDITS_BTN_HIDEXPERC), _logo.center().y - _creditsTab->height() / 2);
    _creditsTab->addEventListener(display::events::TOUCH, this, &HomeScreen::slideCreditsTab);
    addMainButtons();
    addLinks();
}

void HomeScreen::addMainButtons() {
    const auto start = addButton("Button_Start", events::START);
    const auto levels = addButton("Button_Levels", events::LOAD_SCREEN, std::string(screens::LEVELS));
    const auto resume = addButton("Button_Resume_Lg", events::RESUME);
    const auto scores = addButton("Button_Scores", events::HIGH_SCORES);
    // A negative index means that there is no run to resume. The button is then hidden, and it is
    // also left out of the row so that it leaves no gap.
    resume->visible = Global::Data().SavedIndex >= 0;

    const auto row = resume->visible ? std::vector{start, resume, levels, scores} : std::vector{start, levels, scores};
    std::vector<double> widths;
    for (const auto& button : row) {
        // With four buttons they share one scale, taken from the resume button's picture, which
        // comes out 0.9 * 121 = 108.9 wide. With three, each gets the full size.
        if (resume->visible)
            button->setScale(CROWDED_SCALE * BUTTON_WIDTH / resume->upState().width());
        else
            button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        widths.push_back(button->width());
    }
    const auto offsets = rowOffsets(_logo.width, widths, {.margin = 3, .between = 2});
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i]->setPosition(_logo.x + offsets[i], _logo.bottom() - start->height() / 2);
}

void HomeScreen::addLinks() {
    const auto maker = addLink("zt-icon", "ztlogo");
    const auto twitter = addLink("twitter-icon", "twitter");
    const auto facebook = addLink("facebook-icon", "facebook");

    const double middle = stageBox().bottom() - LINK_SPACING - twitter->height() / 2;
    double left = stageBox().right();
    // Placed from the right edge inwards, so the first in this list ends up rightmost.
    for (const auto& icon : {twitter, facebook, maker}) {
        left -= icon->width() + LINK_SPACING;
        icon->setPosition(left, middle - icon->height() / 2);
    }
}

void HomeScreen::slideCreditsTab(const display::Event& event) {
    const bool hovering = event.touch(*_creditsTab, display::TouchPhase::Hover) != nullptr;
    // A slide that is still running is dropped first, or two tweens would pull at the same x.
    display::scheduler().cancel(*_creditsTab);
    display::scheduler()
        .tween(*_creditsTab, 1, display::Easing::EaseOut)
        .animate(_creditsTab->x, creditsTabX(hovering ? CREDITS_BTN_SHOWXPERC : CREDITS_BTN_HIDEXPERC));
}

// With the logo's right edge at 500 and a tab 100 wide, a share of 0.6 gives 440: 60 behind the
// logo and 40 in sight.
double HomeScreen::creditsTabX(double hiddenShare) const {
    return _logo.right() - _creditsTab->width() * hiddenShare;
}

} // namespace game
