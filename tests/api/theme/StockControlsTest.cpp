/*
 * Taps and drags the stock controls under the theme and reads the result back from the controls
 * and from the scene. The rig finds a target by its caption or by the name of its skin, so a skin
 * name also tells which state a control is drawn in.
 */
#include "platform/ui/controls/Range.h"
#include "platform/ui/controls/Selection.h"
#include "platform/ui/lists/GroupedList.h"
#include "platform/ui/lists/PickerList.h"
#include "tests/api/theme/ThemeTest.h"

namespace {

using Labels = std::vector<std::string>;
using StockControls = ThemeTest;

TEST_F(StockControls, TogglesAnswerATap) {
    const auto column = root->add<ui::LayoutGroup>(ui::VerticalLayout{.gap = 30});
    const auto check = column->add<ui::Check>("check");
    const auto first = column->add<ui::Radio>("first");
    const auto second = column->add<ui::Radio>("second");
    const auto toggle = column->add<ui::ToggleSwitch>();
    const auto tabs = column->add<ui::TabBar>(Labels{"one", "two"});
    // The repeated tap on "second" must not clear it, as a radio button is left by choosing
    // another one.
    for (const char* caption : {"check", "first", "second", "second", "OFF", "two"})
        rig.tap(caption);
    EXPECT_TRUE(check->isSelected());
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(second->isSelected());
    EXPECT_TRUE(rig.shows("ON"));
    EXPECT_EQ(tabs->selectedIndex(), 1);

    // Disabling the column reaches the switch inside it, so the tap leaves it on.
    column->setEnabled(false);
    rig.tap("ON");
    EXPECT_TRUE(toggle->isSelected());
}

TEST_F(StockControls, RangesFollowTouchesWithinTheirLimits) {
    const auto column = root->add<ui::LayoutGroup>(ui::VerticalLayout{.gap = 30});
    const auto slider = column->add<ui::Slider>();
    const auto stepper = column->add<ui::NumericStepper>();
    const auto pages = column->add<ui::PageIndicator>(2);
    // Moving 75 to the right gives 50; the release at 700 lies far beyond the end and is held at
    // 100.
    rig.down({30, 30});
    rig.move({105, 30});
    EXPECT_EQ(slider->value(), 50);
    rig.up({700, 30});
    EXPECT_EQ(slider->value(), 100);

    // The "-" at 0 has no effect, so two "+" give 2 and not 1.
    for (const char* caption : {"-", "+", "+"})
        rig.tap(caption);
    EXPECT_EQ(stepper->value(), 2);
    EXPECT_TRUE(rig.shows("2"));
    // With two pages one dot has the normal skin, the one for the page that is not selected.
    rig.tap("page-indicator-normal-skin");
    EXPECT_EQ(pages->selectedIndex(), 1);
}

TEST_F(StockControls, APickerOpensCentredOnAPhoneAndInACalloutOnATablet) {
    // The height decides the form: the arrow of a callout appears at 768 and not at 480.
    for (const int stageHeight : {480, 768}) {
        rig.display.stage().stageHeight = stageHeight;
        const auto picker = root->add<ui::PickerList>(Labels{"Espresso", "Mocha"});
        rig.tap("Espresso");
        EXPECT_EQ(rig.shows("callout-arrow-top-skin"), stageHeight == 768);
        rig.tap({795, 475});
        EXPECT_FALSE(rig.shows("Mocha"));
        rig.tap("Espresso");
        rig.tap("Mocha");
        EXPECT_EQ(picker->selectedIndex(), 1);
        EXPECT_FALSE(rig.shows("Espresso"));
        // Otherwise the next round would have two pickers on the stage.
        picker->removeFromParent(true);
    }
}

TEST_F(StockControls, RowsOfAnInsetListAreSkinnedByTheirPlace) {
    const auto list = root->add<ui::GroupedList>(ui::styles::INSET_LIST);
    list->setSize(400, 480);
    list->setGroups({{ui::ListItem{"Hot"}, {{"a"}, {"b"}, {"c"}}}, {{}, {{"d"}}}});
    rig.tap("c");
    rig.tap("Hot");
    // Headers count too: Hot is 0, a 1, b 2 and c 3. The tap on the header leaves the selection
    // alone.
    EXPECT_EQ(list->selectedIndex(), 3);
    // Below a margin of 18 and a header of 66, the rows of 88 start at 84, 172, 260 and 348; the
    // second group has no header and follows directly. The width is 400 - 2 * 18 = 364.
    double top = 18 + 66;
    for (const char* skin : {"list-inset-item-first-up-skin", "list-item-up-skin", "list-inset-item-last-selected-skin",
                             "list-inset-item-single-up-skin"}) {
        EXPECT_EQ(rig.find(skin).value().bounds, (ui::Rect{18, top, 364, 88})) << skin;
        top += 88;
    }
}

} // namespace
