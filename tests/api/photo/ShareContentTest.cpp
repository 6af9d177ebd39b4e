/*
 * Checks the text and the 480 by 480 picture that are made for sharing a score. The picture is
 * compared area by area with its sources, a blue photo and a green icon, or with a second picture
 * that differs in one input.
 */
#include "api/facesnap/ShareContent.h"

#include "BuildSettings.h"
#include "api/theme/ZantoroTheme.h"
#include "tools/rig/Rig.h"

namespace api {
namespace {

using display::Bitmap;
using display::Pixel;

TEST(ShareMessage, BoastsAccordingToTheRank) {
    // Rank 1 takes the caller's "TOP", 7 is written as a number, and 0 and -1 count as no rank, so
    // the place is left out.
    for (const auto& [rank, boast] : {std::pair{1, "Ann is the new TOP in #PerkwellGame w 2,000pts! "},
                                      {7, "Ann just rocked the #7 spot overall in #PerkwellGame w 2,000pts! "},
                                      {0, "Ann just scored 2,000pts in #PerkwellGame "},
                                      {-1, "Ann just scored 2,000pts in #PerkwellGame "}})
        EXPECT_EQ(createShareMessage({"ann", 2000, "id", rank}, "TOP"), std::string(boast) + settings::GAME_URL);
}

class SharePicture : public testing::Test {
protected:
    static Bitmap part(const Bitmap& whole, int x, int y, int width, int height) {
        Bitmap cut(width, height);
        // Negative offsets move the point (x, y) of the whole to the corner of the cut, whose size
        // clips the rest.
        cut.draw(whole, -x, -y);
        return cut;
    }

    drive::Rig rig;
    ZantoroTheme theme;
    Bitmap photo{480, 360, Pixel::of(0x0000FF)};
    Bitmap icon{48, 48, Pixel::of(0x00FF00)};
};

TEST_F(SharePicture, IsOpaqueAndLacksOnlyTheIconWithoutOne) {
    const Bitmap with = generateFacesnapShareBitmap({"ann", 2000, "id", 1}, photo, &icon);
    ASSERT_EQ(with.size(), (display::Size{480, 480}));
    EXPECT_TRUE(std::ranges::all_of(with.pixels(), [](Pixel pixel) { return pixel.a == 255; }));
    EXPECT_EQ(part(with, 8, 70, 48, 44), part(icon, 0, 0, 48, 44));
    EXPECT_EQ(part(with, 0, 120, 480, 300), part(photo, 0, 0, 480, 300));
    // The photo's full blue is blended evenly with 0x33 here: (255 + 51) / 2 = 153, give or take 1
    // for rounding.
    EXPECT_NEAR(with.at(240, 420).b, (0xFF + 0x33) / 2, 1);

    const Bitmap without = generateFacesnapShareBitmap({"ann", 2000, "id", 1}, photo, nullptr);
    // Without the icon the text moves left by the icon's 48 pixels, from 66 to 18.
    EXPECT_EQ(part(without, 18, 70, 300, 50), part(with, 66, 70, 300, 50));
    EXPECT_EQ(part(without, 0, 120, 480, 360), part(with, 0, 120, 480, 360));
}

TEST_F(SharePicture, ALongNameStopsShortOfTheScore) {
    const auto scoreCorner = [&](const std::string& name) {
        return part(generateFacesnapShareBitmap({name, 1'234'567}, photo, &icon), 370, 420, 110, 60);
    };
    // The score is the same in both, so a difference in this corner would come from the name.
    EXPECT_EQ(scoreCorner(std::string(64, 'W')), scoreCorner("ann"));
}

} // namespace
} // namespace api
