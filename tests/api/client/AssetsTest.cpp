/*
 * Tests how Assets frames photos, which names a server's id cannot reach, and how many full
 * pictures stay in memory. The photos are plain green, so greenPartOf() can find where one landed
 * in its framed texture, and comparing Bitmaps shows whether the kept pixels are right. Each test
 * makes a Rig before it uses Assets.
 */
#include "api/Assets.h"

#include "api/ZantoroAPI.h"
#include "api/data/Pictures.h"
#include "platform/display/TexturePage.h"
#include "tools/rig/Rig.h"

#include <gmock/gmock.h>

namespace api {
namespace {

constexpr display::Pixel GREEN = display::Pixel::of(0x00FF00);

base::Bytes green(display::Size size) {
    return display::Bitmap(size.width, size.height, GREEN).toArgb();
}

/// In points.
display::Rect greenPartOf(const display::Texture& texture) {
    const display::Bitmap& pixels = texture.page()->bitmap();
    std::optional<display::Rect> part;
    // A pixel is 1 / density points wide: at a density of 2, 20 green pixels in a row make a part
    // 10 points wide.
    const double side = 1 / texture.density();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const display::Rect pixel{x * side, y * side, side, side};
            if (pixels.at(x, y) == GREEN)
                part = enclosing(part.value_or(pixel), pixel);
        }
    }
    // A texture without green gives an empty rectangle, which the last test uses to see that a
    // photo was replaced.
    return part.value_or(display::Rect());
}

TEST(Assets, APhotoSitsInTheOpeningOfItsFrame) {
    const drive::Rig rig;
    // Both full sizes must fill the same 320 by 240 opening, so the photo is scaled to the frame.
    // The HD openings are twice as large, but the corner of the full one is at 21, 22 and not at
    // twice 10, 11.
    const struct {
        bool useHD;
        display::Size size;
        display::Rect opening;
    } cases[] = {
        {false, pictures::THUMB_IMAGE_RECT, {3, 3, 36, 27}},
        {false, pictures::FULL_IMAGE_RECT, {10, 11, 320, 240}},
        {false, pictures::FULL_IMAGE_RECT_320, {10, 11, 320, 240}},
        {true, pictures::THUMB_IMAGE_RECT, {6, 6, 72, 54}},
        {true, pictures::FULL_IMAGE_RECT, {21, 22, 640, 480}},
    };
    for (const auto& [useHD, size, opening] : cases) {
        ZantoroAPI::init({.useHD = useHD});
        const bool isThumb = size == pictures::THUMB_IMAGE_RECT;
        const display::Texture framed = Assets::addFacesnapFromByteArray("7", "", green(size), size, isThumb);
        const display::Texture frame = Assets::getTexture(isThumb ? "default-icon-sm" : "default-icon");
        EXPECT_EQ(frame.name().ends_with("-hd"), useHD);
        EXPECT_EQ(framed.width(), frame.width());
        EXPECT_EQ(greenPartOf(framed), opening) << size.width << (useHD ? " in HD" : "");
    }
    // The last case leaves HD on, and this name still comes back without the "-hd" ending.
    EXPECT_EQ(Assets::getTexture("white-bg-slice9-20").name(), "white-bg-slice9-20");
}

TEST(Assets, AServersIdReplacesNeitherTheArtNorAnotherKindOfPhoto) {
    const drive::Rig rig;
    const display::Texture art = Assets::getTexture("default-icon-sm");
    // The loop then offers thumbnails under the name of this full picture and under that of the
    // art. Neither may be replaced by them.
    Assets::addFacesnap("facesnapimage-7", green(pictures::FULL_IMAGE_RECT_320), pictures::FULL_IMAGE_RECT_320);
    for (const char* id : {"default-icon-sm", "facesnapimage-7"})
        Assets::addFacesnap(id, green(pictures::THUMB_IMAGE_RECT), pictures::THUMB_IMAGE_RECT, true);
    // One byte less than 480 x 360 x 4 is refused, and the picture already held under the name
    // stays, as the reads below show.
    EXPECT_FALSE(Assets::addFacesnap("facesnapimage-7", base::Bytes(691'199), pictures::FULL_IMAGE_RECT));

    EXPECT_EQ(Assets::getTexture("default-icon-sm"), art);
    // Stored 320 wide and asked for at 480, the picture comes back scaled to 480 by 360.
    EXPECT_EQ(Assets::getFacesnapBitmapData("facesnapimage-7", 480), display::Bitmap(480, 360, GREEN));
    EXPECT_FALSE(Assets::getFacesnapTexture("default-icon"));
    EXPECT_TRUE(Assets::getBitmap("zt-mobile-logo"));
    EXPECT_FALSE(Assets::getBitmap("zantoroapi"));
}

TEST(Assets, OnlyThePicturesUsedLastAreHeldAndNoFramedOne) {
    const drive::Rig rig;
    // The `<=` adds one picture more than the limit. Reading "0" after each addition keeps it
    // recently used, so "1" is the one dropped.
    for (std::size_t id = 0; id <= Assets::MAX_FULL_PICTURES; ++id) {
        Assets::addFacesnap(std::to_string(id), green(pictures::FULL_IMAGE_RECT_320), pictures::FULL_IMAGE_RECT_320);
        EXPECT_TRUE(Assets::getFacesnapBitmapData("0"));
    }
    EXPECT_FALSE(Assets::getFacesnapTexture("1"));

    display::Texture framed = Assets::getFacesnapTexture("2");
    const std::weak_ptr<display::TexturePage> page = framed.page()->weak_from_this();
    Assets::addFacesnap("2", green(pictures::FULL_IMAGE_RECT_320), pictures::FULL_IMAGE_RECT_320);
    EXPECT_EQ(Assets::getFacesnapTexture("2").page(), framed.page()) << "the same photo is not framed twice";
    // The same id with other pixels, all white, must get a new framed texture and not the page
    // already made.
    Assets::addFacesnap("2", base::Bytes(307'200, 255), pictures::FULL_IMAGE_RECT_320);
    EXPECT_TRUE(greenPartOf(Assets::getFacesnapTexture("2")).isEmpty());
    // With the test's own copy gone, nothing else may hold the page.
    framed = {};
    EXPECT_TRUE(page.expired());
}

} // namespace
} // namespace api
