/*
 * Drives a long list with touches, the wheel and the scroll bar, and checks its position, its
 * selection and how few rows it makes. Rows show their number as text, so a test finds and taps
 * them by it. Positions grow downwards, 50 points to a row, and time passes only as the rig waits,
 * which gives a drag its speed.
 */
#include "platform/ui/lists/List.h"

#include "tests/platform/ui/UiTest.h"

namespace {

// A row gets other data as the list scrolls, so the label is set anew from it each time, to
// nothing if there is no number.
struct NumberRow : ui::ListRow {
    NumberRow() { minSize.height = 50; }
    void commitData() override { setLabel(dataAs<int>() ? std::to_string(*dataAs<int>()) : ""); }
};

/// A thousand rows of 50 points in a list of 200.
class Lists : public UiTest {
protected:
    Lists() {
        // The count shows whether rows are reused. It is set up before the first items arrive, so
        // that no row escapes it.
        list->rowFactory = [this] {
            ++rowsMade;
            return std::make_shared<NumberRow>();
        };
        list->verticalScrollBar().thumb().minSize = {10, 20};
        list->setSize(300, 200);
        fill(1000);
    }

    void fill(int count) {
        std::vector<std::any> items;
        for (int number = 0; number < count; ++number)
            items.emplace_back(number);
        list->setItems(std::move(items));
    }
    /// Ten moves, 20 ms apart, with the finger left down.
    void drag(double from, double to) {
        rig.down({100, from});
        for (int step = 1; step <= 10; ++step) {
            // The time between moves makes the speed: from 190 to 10 it is 18 points in 20 ms, or
            // 900 a second.
            rig.wait(20);
            rig.move({100, from + (to - from) * step / 10});
        }
    }
    // False if the list still moves after five seconds, so a glide without an end fails the test
    // instead of hanging it.
    bool comesToRest() {
        return rig.waitUntil([this] { return rig.display.isResting(); }, 5000);
    }

    int rowsMade = 0;
    std::shared_ptr<ui::List> list = root->add<ui::List>();
};

TEST_F(Lists, ATapTogglesOneRowAndTheSelectionStaysWithItsItem) {
    const auto changes = count(*list, ui::events::CHANGE);
    rig.tap("1");
    rig.tap("2");
    EXPECT_EQ(list->selectedIndex(), 2);
    // At 5000 the rows from 100 on are in view, shown by the few rows that showed the first ones.
    list->scrollTo({0, 5000});
    rig.tap("102");
    rig.tap("102");
    EXPECT_EQ(list->selectedIndex(), -1);
    // One for each tap: choosing 1, going over to 2, choosing 102 and letting it go.
    EXPECT_EQ(*changes, 4);
    EXPECT_LE(rowsMade, 6);

    rig.tap("101");
    // The chosen item is gone with the old items, so the selection ends. The list is back at its
    // top too, or row 1 would not have its centre at 50 + 25.
    fill(2);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(rig.scene().size(), 2U);
    EXPECT_EQ(rig.find("1")->bounds.center().y, 75);
}

TEST_F(Lists, AThrowGlidesOnAndSelectsNothing) {
    drag(190, 10);
    rig.up({100, 10});
    const double released = list->scrollPosition().y;
    EXPECT_NEAR(released, 180, 10);
    ASSERT_TRUE(comesToRest());
    EXPECT_GT(list->scrollPosition().y, released + 200);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Lists, AFingerThatRestsOrCatchesTheListStopsIt) {
    drag(190, 90);
    // The finger moved fast but then rested, so letting go must not throw the list.
    rig.wait(300);
    rig.up({100, 90});
    const double rested = list->scrollPosition().y;
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(list->scrollPosition().y, rested);

    drag(190, 10);
    rig.up({100, 10});
    rig.wait(100);
    // This tap lands while the list glides. It stops the list and must not also choose the row
    // below it.
    rig.tap({100, 100});
    const double caught = list->scrollPosition().y;
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(list->scrollPosition().y, caught);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Lists, PulledPastItsEndItSpringsBack) {
    drag(10, 190);
    // Past the end the list follows at half the way of the finger: 180 points down give 90.
    EXPECT_NEAR(list->scrollPosition().y, -90, 5);
    rig.up({100, 190});
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(list->scrollPosition().y, 0);
}

TEST_F(Lists, TheWheelAndTheThumbScrollWithinTheEnds) {
    rig.display.wheel({100, 100}, 3);
    EXPECT_EQ(list->scrollPosition().y, 0);
    rig.display.wheel({100, 100}, -2);
    EXPECT_GT(list->scrollPosition().y, 50);

    // The thumb is taken at the right edge and pulled far below the list, which must stop at its
    // last full view, 50,000 - 200.
    rig.down({295, 10});
    rig.move({295, 400});
    rig.up({295, 400});
    EXPECT_EQ(list->scrollPosition().y, 1000 * 50 - 200);
    EXPECT_TRUE(rig.shows("999"));
}

} // namespace
