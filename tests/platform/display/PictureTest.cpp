/*
 * Renders scenes and probes single pixels of the result. One scene of masks, clips, rotation,
 * alpha and text is drawn directly, again after the renderer forgot its textures, and through a
 * render texture, so that one table of probes serves all three. The other tests cover seams at
 * fractional scales, batching and redrawing, the small copy of a shrunk picture, and an empty
 * mask.
 */
#include "platform/desktop/Renderer.h"
#include "platform/display/Image.h"
#include "platform/display/MaskedSprite.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextField.h"
#include "platform/display/TexturePage.h"
#include "tests/platform/display/DisplayTest.h"

#include <numbers>

// What the real renderer makes of a scene, checked by pixels.
namespace display {
namespace {

using Picture = DisplayTest;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

// Two steps of 255 are allowed per channel, as half of 255 is 127.5 and may be rounded either way.
// Alpha is not compared.
MATCHER_P(Is, color, "") {
    const Pixel wanted = Pixel::of(color);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 2;
}

/// Red on the left, blue on the right.
Texture halves(int size) {
    Bitmap bitmap(size, size, Pixel::of(RED));
    bitmap.draw(Bitmap(size, size, Pixel::of(BLUE)), size / 2, 0);
    return Texture::fromBitmap(std::move(bitmap));
}

void buildScene(Sprite& scene) {
    scene.add<Quad>(400, 300, BLACK);

    // An L-shaped mask over an image that is turned upside down.
    QuadBatch mask;
    // The cell at the top right is left out, so 100, 30 on the stage stays black although the
    // image lies there.
    for (const Point cell : {Point{0, 0}, Point{0, 50}, Point{50, 50}})
        mask.patches.push_back({.area = {cell.x, cell.y, 50, 50}});
    const auto masked = scene.add<MaskedSprite>();
    masked->setPosition(20, 20);
    masked->setMask(mask);
    // At 140 points the image reaches 20 beyond the mask on every side, so what ends the colour at
    // 15, 100 and 100, 125 is the mask and not the image's own edge. The half turn brings red to
    // the right.
    const auto turned = masked->add<Image>(halves(140));
    turned->centerPivot();
    turned->setPosition(50, 50);
    turned->rotation = std::numbers::pi;

    // A diamond of which two nested clips leave a strip.
    const auto outer = scene.add<Sprite>();
    outer->setPosition(250, 70);
    outer->clipRect = Rect{-100, -20, 200, 100};
    const auto inner = outer->add<Sprite>();
    // On the stage the outer clip begins at y 50 and this one ends at 90. The diamond reaches some
    // 49.5 points from its centre at 250, 70, so it would cover 250, 45 and 250, 95 if either clip
    // were missing.
    inner->clipRect = Rect{-100, -100, 200, 120};
    const auto diamond = inner->add<Quad>(70, 70, GREEN);
    diamond->centerPivot();
    diamond->rotation = std::numbers::pi / 4;

    // Half of half of white over blue, from a flattened layer.
    scene.add<Quad>(100, 60, BLUE)->setPosition(20, 160);
    const auto veil = scene.add<Sprite>();
    veil->add<Quad>(100, 60)->alpha = 0.5;
    veil->flatten();
    veil->setPosition(70, 160);
    // A quarter of white remains, 255 / 4 or about 0x40: 0x4040FF over the blue, which ends at x
    // 120, and 0x404040 over the black beyond. Position and alpha are set after flatten(), so they
    // must still act on the flattened layer.
    veil->alpha = 0.5;

    scene.add<TextField>(100, 100, "A A", "blocks", 30, RED)->setPosition(250, 160);
}

void expectScene(const Bitmap& picture) {
    const std::vector<std::tuple<int, int, Color>> probes{
        {30, 30, BLUE},   {100, 100, RED},      {100, 30, BLACK},     {15, 100, BLACK}, {100, 125, BLACK},
        {250, 55, GREEN}, {293, 70, GREEN},     {250, 45, BLACK},     {250, 95, BLACK}, {293, 85, BLACK},
        {40, 180, BLUE},  {100, 180, 0x4040FF}, {150, 180, 0x404040}, {275, 210, RED},  {298, 210, BLACK},
        {320, 210, RED},  {275, 195, BLACK},
    };
    for (const auto& [x, y, color] : probes)
        EXPECT_THAT(picture.at(x, y), Is(color)) << x << ", " << y;
}

TEST_F(Picture, MasksClipsRotationAlphaAndTextAlsoAfterALostContext) {
    registerBlockFont();
    buildScene(*stage.add<Sprite>());
    const Bitmap picture = rig.screenshot();
    expectScene(picture);

    // The second picture has to be made again from what the display objects still hold, and must
    // equal the first without the tolerance of the probes.
    rig.renderer().forgetTextures();
    EXPECT_TRUE(rig.screenshot() == picture);
}

TEST_F(Picture, ARenderTextureShowsTheSame) {
    registerBlockFont();
    Sprite scene;
    buildScene(scene);
    RenderTexture target(400, 300, 2);
    stage.add<Image>(target.texture());
    // The scene itself is not on the stage, and black here shows that the blue found later at this
    // point comes from draw().
    EXPECT_THAT(rig.screenshot().at(30, 30), Is(BLACK));
    target.draw(scene);
    expectScene(rig.screenshot());
}

TEST_F(Picture, FractionalScalesLeaveNoSeamsAndNoFringes) {
    stage.color = WHITE;
    const auto wall = stage.add<MaskedSprite>();
    wall->setScale(1.37);
    wall->setPosition(-0.4, -0.3);
    QuadBatch steps;
    const Texture brick = plain(7, 7, BLACK);
    for (int row = 0; row < 20; ++row) {
        // Patches are 5.3 high and bricks 7, so their edges fall on different fractions of a
        // pixel. Even the narrowest patch covers the probed square: 100 * 1.37 - 0.4 is 136.6
        // pixels, more than 130.
        steps.patches.push_back({.area = {0, row * 5.3, 100.0 + row, 5.3}});
        for (int column = 0; column < 20; ++column) {
            const auto image = wall->add<Image>(brick);
            image->setPosition(column * 7, row * 7);
            // Half of black over white gives 0x80. A pixel covered twice would be near 0x40 and
            // one left out 0xFF, so an overlap shows as well as a gap.
            image->alpha = 0.5;
        }
    }
    wall->setMask(steps);

    // White beside clear black: filtered without premultiplying, the edge would turn grey.
    Bitmap dot(3, 3);
    dot.at(1, 1) = Pixel::of(WHITE);
    const auto blown = stage.add<Image>(Texture::fromBitmap(dot));
    blown->setPosition(200, 0);
    blown->setScale(41.3);

    const Bitmap picture = rig.screenshot();
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 130; ++x) {
            ASSERT_THAT(picture.at(x, y), Is(0x808080)) << x << ", " << y;
            ASSERT_THAT(picture.at(x + 200, y), Is(WHITE)) << x << ", " << y;
        }
    }
}

TEST_F(Picture, OnePageIsOneDrawCallAndOnlyAChangeIsDrawnAgain) {
    const Texture page = halves(8);
    const auto clipped = stage.add<Sprite>();
    clipped->clipRect = Rect{0, 0, 2, 2};
    clipped->add<Image>(page.cut({0, 0, 4, 4}));
    const auto image = stage.add<Image>(page);

    EXPECT_TRUE(rig.display.updateDrawList());
    // The clipped part and the whole image share a page, so not even the clip may split the batch.
    EXPECT_EQ(rig.display.drawList().batches.size(), 1U);
    EXPECT_FALSE(rig.display.updateDrawList());
    image->x = 1;
    EXPECT_TRUE(rig.display.updateDrawList());
    // No display object changes here; the edit of the page alone must cause a new drawing.
    page.page()->edit().at(0, 0) = {};
    EXPECT_TRUE(rig.display.updateDrawList());
}

TEST_F(Picture, AShrunkPictureIsDrawnFromItsSmallCopy) {
    const Texture page = halves(100);
    // The region at 5, 5 lies in the red half and its copy at 60, 5, half as large, in the blue
    // one, so the colour tells which was used. A cut must take along its part of the copy: 30 by
    // 30 of the region is 15 by 15 there.
    const Texture redWithBlueCopy(page.page()->shared_from_this(), {5, 5, 40, 40}, 1, "cup", {60, 5, 20, 20});
    const auto image = stage.add<Image>(redWithBlueCopy.cut({0, 0, 30, 30}));
    EXPECT_THAT(rig.screenshot().at(5, 5), Is(RED));
    image->setScale(0.5);
    EXPECT_THAT(rig.screenshot().at(5, 5), Is(BLUE));
}

TEST_F(Picture, AMaskWithoutAreaIsRefused) {
    EXPECT_THAT(
        [] { MaskedSprite().setMask(QuadBatch()); },
        testing::ThrowsMessage<std::invalid_argument>("Mask must have dimensions. Current dimensions are 0x0."));
}

} // namespace
} // namespace display
