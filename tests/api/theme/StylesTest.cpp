/*
 * Checks the theme through what controls draw and how they are laid out, not by reading its
 * settings. The Styles tests run under the theme that their fixture holds: they put styled
 * controls or alerts on the stage, touch them through the rig, and read back scene items, text
 * runs or screenshots. The gallery test stands apart, with its own rig and a new theme for each
 * drawing, because the setting that it varies goes in through init() before a theme is made.
 */
#include "api/ZantoroAPI.h"
#include "api/screens/ZTAlert.h"
#include "platform/ui/controls/TextInput.h"
#include "tests/api/theme/ThemeTest.h"
#include "tools/gallery/Sheet.h"

namespace {

using Styles = ThemeTest;

// A bare count: it changes with a registration added or dropped, but not with one swapped for
// another.
TEST_F(Styles, NoRegistrationIsMissing) {
    EXPECT_EQ(theme.registrationCount(), 78U);
}

TEST_F(Styles, TheDefaultButtonOverridesEarlierPaddingAndTakesTouchesOnlyInside) {
    const auto button = std::make_shared<ui::Button>();
    // Set before the button joins the stage. Were it kept, the two sides alone would need 80
    // points, more than the 74 expected below.
    button->padding = ui::Insets::all(40);
    root->addChild(button)->setPosition(100, 100);
    const auto taps = count(*button, ui::events::TRIGGERED);
    EXPECT_EQ(rig.find("default-btn-scale9")->bounds, (ui::Rect{100, 100, 74, 34}));
    // The button spans x 100 to 174 and y 100 to 134. The first touch starts 2 points left of it,
    // the second starts inside but lifts 6 points below it, and the third stays inside.
    rig.tap({98, 110});
    rig.down({110, 110});
    rig.up({110, 140});
    EXPECT_EQ(*taps, 0);
    rig.tap({101, 101});
    EXPECT_EQ(*taps, 1);
}

TEST_F(Styles, SkinsFollowStateAndSelection) {
    struct Case {
        std::string_view style;
        bool selected;
        bool enabled;
        std::string_view skinWhilePressed;
    };
    // The rows include fallbacks: the disabled danger button shows its up skin although it is
    // selected, while the disabled tab has a skin for both at once.
    for (const Case& test : std::initializer_list<Case>{
             {{}, true, true, "default-btn-scale9"},
             {ui::styles::DANGER_BUTTON, false, true, "button-danger-down-skin"},
             {ui::styles::DANGER_BUTTON, true, false, "button-danger-up-skin"},
             {ui::styles::BACK_BUTTON, false, false, "button-back-disabled-skin"},
             {ui::styles::PICKER_BUTTON, true, true, "button-selected-up-skin"},
             {ui::styles::TAB, true, false, "tab-selected-disabled-skin"},
         }) {
        const auto button = root->add<ui::Button>("", test.style);
        button->setSelected(test.selected);
        button->setEnabled(test.enabled);
        rig.down({10, 10});
        // Read while the finger is still down. The skin is the first scene item only as long as
        // nothing else is on the stage, so the button is removed before the next case.
        EXPECT_EQ(rig.scene().front().caption.value, test.skinWhilePressed);
        rig.up({10, 10});
        button->removeFromParent(true);
    }
    root->add<ui::Button>("", api::styles::LINK_BUTTON);
    EXPECT_TRUE(rig.scene().empty());
}

TEST_F(Styles, AnAlertCentresItsButtonsAndScrollsAMessageThatIsTooLong) {
    const auto alert = api::ZTAlert::show("big <span class='small'>small</span>", "Title", {"yes", "no"});
    alert->validate();
    const auto& runs = alert->message().textLayout().runs();
    EXPECT_EQ(runs.front().format, (ui::TextFormat{"PalatinoLinotype", 18, 0x666666, false, ui::TextAlign::Center}));
    EXPECT_EQ(runs.back().format.size, 12);
    const auto& buttons = alert->buttonGroup().buttons();
    // The stage is 800 wide, so its middle is 400. A gap of 12 between the two buttons leaves 6 on
    // either side.
    EXPECT_NEAR(buttons[0]->stageBounds().right(), 400 - 6, 1);
    EXPECT_NEAR(buttons[1]->stageBounds().x, 400 + 6, 1);

    // One word of 3,000 letters offers no space to break at and fills far more than the stage. The
    // alert stops at the stage's height of 480, and the tap on "no" shows that its buttons can
    // still be reached.
    alert->message().setText("<body>" + std::string(3000, 'w') + "</body>");
    alert->validate();
    EXPECT_NEAR(alert->width(), 472, 8);
    EXPECT_EQ(alert->height(), 480);
    rig.tap("no");
    EXPECT_FALSE(rig.shows("Title"));
}

TEST_F(Styles, AnAlertMessageKeepsOnlyTheTextGutterInsideThePanel) {
    const auto alert = api::ZTAlert::show("It looks like you're not connected to them there interwebs right now.  No "
                                          "worries, we'll save this one for later and give it a go when you're back "
                                          "in the on-lines.",
                                          "Oops! Forget something?");
    alert->validate();
    const ui::TextLayout& layout = alert->message().textLayout();
    // The first line is taken for the widest one. Its end is exclusive, and the range includes the
    // space at which the line breaks.
    const ui::TextLayout::Line& widest = layout.lines().front();
    std::u32string firstLine;
    for (std::size_t index = widest.begin; index < widest.end; ++index)
        firstLine += layout.glyphs()[index].character;
    // A wider gutter would send "interwebs" down a line.
    EXPECT_EQ(firstLine, U"It looks like you're not connected to them there interwebs ");
    // The panel's padding of 7 and the gutter of 2, on either side of the widest line.
    const double left = alert->message().stageBounds().x + alert->message().textOrigin().x + widest.indent;
    EXPECT_NEAR(left - alert->stageBounds().x, 9, 0.5);
    EXPECT_NEAR(alert->stageBounds().right() - (left + widest.width), 9, 0.5);
}

TEST_F(Styles, AFormInputDrawsItsFrameOnWholePixelsWithoutMoving) {
    const auto input = root->add<ui::TextInput>(api::styles::FORM_INPUT);
    input->setPosition(10, 21);
    const display::Bitmap whole = rig.screenshot();
    // Drawing rounds 10.4 to 10 and 20.5 to 21, which gives the same picture as before. The bounds
    // keep 20.5, so the rounding does not leak into the layout.
    input->setPosition(10.4, 20.5);
    EXPECT_TRUE(rig.screenshot() == whole);
    EXPECT_EQ(rig.find("form-input-bg")->bounds.y, 20.5);
}

TEST(Gallery, EverySheetLooksTheSameUnderHD) {
    drive::Rig rig({.screen = gallery::Sheet::SIZE});
    // The theme is local, so it goes away after its one drawing. Each call sets useHD itself, so
    // it does not matter which side of the comparison below is evaluated first.
    const auto draw = [&](const gallery::SheetPlan& plan, bool useHD) {
        api::ZantoroAPI::init({.useHD = useHD});
        const api::ZantoroTheme theme;
        return gallery::drawSheet(rig, plan);
    };
    for (const gallery::SheetPlan& plan : gallery::sheetPlans())
        EXPECT_TRUE(draw(plan, false) == draw(plan, true)) << plan.name;
}

} // namespace
