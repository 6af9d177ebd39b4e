/*
 * Checks where layouts put their children and how controls take their size, by comparing bounds in
 * points and, for the nine slices, pixels of a screenshot. Changes to a control take effect when
 * the display settles or validate is called, so tests do one of these, or ask the rig, before they
 * compare. The theme test is about when and how often a style is applied.
 */
#include "platform/display/Quad.h"
#include "platform/ui/controls/TextRenderer.h"
#include "platform/ui/core/Theme.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/images/Scale9Image.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using ui::Align;
using ui::Rect;
using Layouts = UiTest;

// A plain control with a size of its own and no content, so that the bounds in a test follow from
// its numbers alone.
std::shared_ptr<ui::Control> addBox(ui::Control& parent, double width, double height) {
    auto box = parent.add<ui::Control>();
    box->setSize(width, height);
    return box;
}

TEST_F(Layouts, NestedGroupsSizeThemselvesAndFollowAChange) {
    const auto column = root->add<ui::LayoutGroup>(ui::VerticalLayout{10, Align::Center}, ui::Insets::all(5));
    const auto wide = addBox(*column, 100, 20);
    const auto row = column->add<ui::LayoutGroup>(ui::HorizontalLayout{.gap = 4, .verticalAlign = Align::End});
    const auto quad = row->add<display::Quad>(16, 10);
    const auto tall = addBox(*row, 20, 30);
    rig.display.settle();
    // The row is 16 + 4 + 20 = 40 wide and 30 high, so the column is 5 + 100 + 5 by 5 + 20 + 10 +
    // 30 + 5. The row is centred at x = 5 + (100 - 40) / 2 = 35, and the quad hangs at its lower
    // end, at y = 35 + 30 - 10.
    EXPECT_EQ(column->bounds(), (Rect{0, 0, 110, 70}));
    EXPECT_EQ(quad->stageBounds(), (Rect{35, 55, 16, 10}));

    tall->setWidth(180);
    rig.display.settle();
    // The row is now 200 wide and the widest child, so the box moves to 5 + (200 - 100) / 2.
    EXPECT_EQ(wide->bounds(), (Rect{55, 5, 100, 20}));
    EXPECT_TRUE(rig.display.isResting());
}

TEST_F(Layouts, AnchorsStretchCentreAndHangOnLaterSiblings) {
    const auto group = root->add<ui::LayoutGroup>(ui::AnchorLayout{});
    const auto before = addBox(*group, 30, 10);
    const auto last = addBox(*group, 40, 20);
    const auto filler = addBox(*group, 10, 10);
    last->anchors = {.top = 10, .right = 5, .bottom = 10};
    // This one depends on a sibling that was added after it, so the layout cannot simply go
    // through the children in order.
    before->anchors = {.right = 5, .verticalCenter = 0, .rightAnchor = last};
    filler->anchors = {.right = 0, .left = 8, .rightAnchor = before};
    group->setWidth(200);
    rig.display.settle();
    // The height comes from the anchors of one child, 10 + 20 + 10. From the right edge it follows
    // that its x is 200 - 5 - 40 = 155, then 155 - 5 - 30 = 120 for the next, and the filler
    // stretches from 8 to 120.
    EXPECT_EQ(group->height(), 40);
    EXPECT_EQ(last->bounds(), (Rect{155, 10, 40, 20}));
    EXPECT_EQ(before->bounds(), (Rect{120, 15, 30, 10}));
    EXPECT_EQ(filler->bounds(), (Rect{8, 0, 112, 10}));
}

TEST_F(Layouts, WrappedTextMakesItsColumnTaller) {
    const auto column = root->add<ui::LayoutGroup>(ui::VerticalLayout{});
    const auto label = column->add<ui::Label>("one two three four");
    label->wordWrap = true;
    column->validate();
    const double oneLine = column->height();
    // Only the column is narrowed. The label has to wrap by itself and pass its new height back
    // up.
    column->setWidth(label->width() - 5);
    column->validate();
    EXPECT_EQ(column->height(), 2 * oneLine);
}

TEST_F(Layouts, ALoaderKeepsItsPicturesProportions) {
    const auto loader = root->add<ui::ImageLoader>(display::Texture::fromBitmap({200, 100}));
    loader->maxSize = {50, 50};
    // The 200 by 100 picture is scaled by a quarter to fit the largest size. A size that is set is
    // not held to that: there it doubles, and the 100 points left over are split above and below.
    EXPECT_EQ(rig.find("photo")->bounds, (Rect{0, 0, 50, 25}));
    loader->setSize(400, 300);
    EXPECT_EQ(rig.find("photo")->bounds, (Rect{0, 50, 400, 200}));
    loader->setSource({});
    EXPECT_FALSE(rig.shows("photo"));
}

TEST_F(Layouts, NineSlicesKeepTheirCornersUntilTheyLackRoom) {
    constexpr auto RED = display::Pixel::of(0xFF0000);
    constexpr auto BLUE = display::Pixel::of(0x0000FF);
    display::Bitmap frame(30, 30, RED);
    frame.draw(display::Bitmap(10, 10, BLUE), 10, 10);
    const auto image =
        root->add<ui::Scale9Image>(ui::Scale9Textures{display::Texture::fromBitmap(frame), {10, 10, 10, 10}}, 0.5);
    // Without this the pixels next to an edge would be mixtures, and the exact colours below would
    // not hold.
    image->smoothing = display::Smoothing::None;
    image->setSize(100, 40);
    display::Bitmap shot = rig.screenshot();
    // At scale 0.5 the red border is 5 wide, so blue runs from x = 5 to 94 and from y = 5 to 34.
    // The four pixels lie on both sides of those edges.
    EXPECT_THAT((std::array{shot.at(4, 20), shot.at(5, 5), shot.at(94, 34), shot.at(95, 20)}),
                testing::ElementsAre(RED, BLUE, BLUE, RED));

    // Less than the 10 that two borders need: they shrink and must not stick out at x = 4.
    image->setWidth(4);
    shot = rig.screenshot();
    EXPECT_EQ(shot.at(3, 20), RED);
    EXPECT_NE(shot.at(4, 20), RED);
}

TEST_F(Layouts, AThemeStylesOnceByExactClassAndName) {
    struct Derived : ui::Label {};
    ui::Theme theme(*root);
    // The initializers append to the text, so that a second styling would show, as in "bigbig".
    theme.setInitializer<ui::Label>({}, [](ui::Label& label) { label.setText(label.text() + "default"); });
    theme.setInitializer<ui::Label>("big", [](ui::Label& label) { label.setText(label.text() + "big"); });

    const auto group = std::make_shared<display::Sprite>();
    const auto named = group->add<ui::Label>("", "big");
    const auto unknown = group->add<ui::Label>("", "unknown");
    const auto derived = group->add<Derived>();
    EXPECT_EQ(named->text(), "");
    // The group enters the tree, leaves and enters again, but its labels are styled the first time
    // only. Before that the name "big" has no effect.
    root->addChild(group)->removeFromParent();
    root->addChild(group);
    EXPECT_EQ(named->text(), "big");
    EXPECT_EQ(unknown->text(), "default");
    // The initializer of a base class is not used for a class derived from it.
    EXPECT_EQ(derived->text(), "");
}

} // namespace
