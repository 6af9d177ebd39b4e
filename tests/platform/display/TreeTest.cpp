/*
 * Checks the display tree and how touches travel through it: bounds and hits under transforms and
 * clips, joining and leaving the stage, the listing of what is visible, and which object hears a
 * touch. Tests hang objects under the stage, then question it directly or send input through the
 * rig. Listeners write to a shared diary, whose order is compared. Both test names stand for the
 * same fixture.
 */
#include "platform/display/Button.h"
#include "tests/platform/display/DisplayTest.h"

#include <numbers>

namespace display {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tree = DisplayTest;
using Touches = DisplayTest;

TEST_F(Tree, BoundsAndHitsFollowPivotScaleAndRotation) {
    const auto outer = stage.add<Sprite>();
    outer->setPosition(100, 100);
    outer->setScale(2);
    const auto bar = outer->add<Quad>(40, 10);
    bar->centerPivot();
    bar->rotation = std::numbers::pi / 2;

    // The turned bar is 10 by 40, and 20 by 80 at the outer scale of 2. Centred on 100, 100, it
    // begins at 90, 60.
    const Rect box = bar->stageBounds();
    EXPECT_NEAR(box.x, 90, 1e-9);
    EXPECT_NEAR(box.y, 60, 1e-9);
    EXPECT_NEAR(outer->height(), 80, 1e-9);
    EXPECT_EQ(stage.hitTest({100, 135}), bar.get());
    // An unturned bar would reach x 140 and be hit here. Where no child is hit, the stage itself
    // is the answer.
    EXPECT_EQ(stage.hitTest({135, 100}), &stage);

    // The contents are 10 wide in the sprite's own measure, so a width of 60 needs a scale of 6,
    // whatever the scale was before.
    outer->setWidth(60);
    EXPECT_NEAR(outer->scaleX, 6, 1e-9);
}

TEST_F(Tree, OnlyWhatIsVisibleTouchableAndUnclippedIsHit) {
    const auto beneath = stage.add<Quad>(100, 100);
    const auto layer = stage.add<Sprite>();
    const auto above = layer->add<Quad>(100, 100);
    // Transparency does not keep an object from being hit; the flags below do.
    above->alpha = 0;
    EXPECT_EQ(stage.hitTest({50, 50}), above.get());

    layer->clipRect = Rect{0, 0, 20, 20};
    EXPECT_EQ(stage.hitTest({50, 50}), beneath.get());
    EXPECT_EQ(layer->bounds(), (Rect{0, 0, 20, 20}));
    for (bool* flag : {&layer->visible, &layer->touchable}) {
        *flag = false;
        EXPECT_EQ(stage.hitTest({10, 10}), beneath.get());
        *flag = true;
    }
    // A scale of 0 cannot be inverted, so no point of the stage has a place within the layer, and
    // the search must go on to what lies beneath.
    layer->scaleX = 0;
    EXPECT_EQ(stage.hitTest({0, 10}), beneath.get());
}

TEST_F(Tree, ComingAndGoingIsToldToAllInsideButARaiseIsNot) {
    const auto outer = std::make_shared<Sprite>();
    const auto inner = outer->add<Quad>(1, 1);
    outer->addEventListener(events::ADDED_TO_STAGE, &stage, note("outer in"));
    inner->addEventListener(events::ADDED_TO_STAGE, &stage, note("inner in"));
    inner->addEventListener(events::REMOVED_FROM_STAGE, &stage, note("inner out"));

    stage.addChild(outer);
    // This sprite lies above `outer`, so that adding `outer` again has something to raise it over.
    // The raise must not send the events of leaving and coming back.
    stage.add<Sprite>();
    stage.addChild(outer);
    EXPECT_EQ(stage.children().back(), outer);
    outer->removeFromParent();
    EXPECT_THAT(diary, ElementsAre("outer in", "inner in", "inner out"));
    // A sprite inside itself would make the tree a cycle.
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
}

TEST_F(Tree, TheListingShowsWhatIsVisibleBackToFront) {
    const auto layer = stage.add<Sprite>();
    layer->setPosition(10, 20);
    layer->alpha = 0.5;
    layer->clipRect = Rect{0, 0, 1, 1};
    // The cut keeps the name of its texture, and its bounds are listed in full although the
    // layer's clip leaves only 1 by 1.
    layer->add<Image>(plain(30, 10, WHITE, "strip").cut({5, 0, 10, 10}));
    layer->add<Image>(plain(1, 1, WHITE, "hidden"))->visible = false;
    // An image without a texture is not listed.
    layer->add<Image>();
    // Eight pixels at two a point make 4 by 4 points, and a texture made from a bare bitmap is
    // listed as a photo.
    stage.add<Image>(Texture::fromBitmap(Bitmap(8, 8), 2));

    const std::vector<SceneItem> items = rig.scene();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].caption.value, "strip");
    EXPECT_EQ(items[0].bounds, (Rect{10, 20, 10, 10}));
    EXPECT_EQ(items[0].alpha, 0.5);
    EXPECT_EQ(items[1].caption.value, "photo");
    EXPECT_EQ(items[1].bounds, (Rect{0, 0, 4, 4}));
}

TEST_F(Touches, EachFingerStaysWithTheObjectOnWhichItBegan) {
    const auto left = stage.add<Quad>(100, 100);
    const auto right = stage.add<Quad>(100, 100);
    right->x = 100;
    left->onTouchEnded(&stage, note("left"));
    right->onTouchEnded(&stage, note("right"));

    rig.down({50, 50}, 1);
    rig.down({150, 50}, 2);
    // Finger 1 is now over the right quad and finger 2 will be lifted over the left one, yet each
    // must end where it began.
    rig.move({160, 50}, 1);
    rig.up({20, 50}, 2);
    rig.up({999, 50}, 1);
    // This finger is already up, so a second lift must tell nobody.
    rig.up({50, 50}, 1);
    EXPECT_THAT(diary, ElementsAre("right", "left"));
}

TEST_F(Touches, ATouchIsDroppedWithItsTargetUnlessAGroupTookIt) {
    const auto board = stage.add<Sprite>();
    board->onTouchEnded(&stage, note("released"));
    for (const bool group : {false, true}) {
        // Without the group the quad is the target, and the touch goes when the quad is removed.
        // With it the board is the target and remains on the stage.
        board->touchGroup = group;
        board->add<Quad>(100, 100);
        rig.down({50, 50});
        board->removeChildren();
        rig.up({50, 50});
        EXPECT_EQ(takeDiary().size(), group ? 1U : 0U);
    }
}

TEST_F(Touches, AnObjectHearsTheHoveringPointerComeAndGo) {
    const auto tab = stage.add<Quad>(100, 100);
    tab->useHandCursor = true;
    tab->addEventListener(events::TOUCH, &stage, [&](Event& event) {
        diary.emplace_back(event.touch(*tab, TouchPhase::Hover) ? "over" : "gone");
    });
    // The step from 150 to 160 stays outside the tab and must not tell it anything. Leaving the
    // display at the end counts as going away, too.
    for (const double x : {50, 150, 160, 50})
        rig.display.touch(0, TouchPhase::Hover, {x, 50});
    rig.display.touches().leave();
    EXPECT_THAT(diary, ElementsAre("over", "gone", "over", "gone"));
    EXPECT_TRUE(rig.display.touches().wantsHandCursor({50, 50}));
    EXPECT_FALSE(rig.display.touches().wantsHandCursor({150, 50}));
}

TEST_F(Touches, AButtonTriggersOnlyWhenEnabledAndReleasedNearby) {
    const auto button = stage.add<Button>(plain(40, 20, WHITE, "up"), "", plain(40, 20, BLACK, "down"));
    // The listener is on the stage, so the event has to rise from the button to be heard.
    stage.addEventListener(events::TRIGGERED, &stage, note("triggered"));

    rig.down({10, 10});
    EXPECT_TRUE(rig.shows("down"));
    rig.move({300, 200});
    rig.up({300, 200});
    button->setEnabled(false);
    // The tap finds the button by the caption of its picture, so the button must also have gone
    // back from "down" to "up".
    rig.tap("up");
    EXPECT_THAT(diary, IsEmpty());

    button->setEnabled(true);
    rig.tap("up");
    EXPECT_THAT(diary, ElementsAre("triggered"));
}

} // namespace
} // namespace display
