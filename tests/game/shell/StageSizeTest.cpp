/*
 * Checks the stage size chosen for a range of screen sizes. The platform flag is part of the
 * input, as 1024 by 768 gives a different stage with it than without.
 */
#include "StageSize.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(StageSize, CommonScreensAreListedAndOthersFitted) {
    struct Case {
        int screenWidth, screenHeight;
        bool iOS;
        int width, height;
    };
    // A fitted screen keeps its proportions, with fractions dropped: 3440 by 1440 at a width of
    // 960 gives 401.86, so 401. A listed one need not: 1280 by 752 would be about 500 high at a
    // width of 852, but gets 480.
    for (const Case& c : std::initializer_list<Case>{{480, 320, true, 960, 640},
                                                     {960, 640, true, 720, 480},
                                                     {1024, 768, true, 768, 576},
                                                     {1024, 768, false, 682, 512},
                                                     {1280, 800, false, 852, 532},
                                                     {1280, 752, false, 852, 480},
                                                     {1920, 1080, false, 960, 540},
                                                     {960, 540, false, 853, 480},
                                                     {1024, 800, false, 768, 600},
                                                     {1200, 720, false, 800, 480},
                                                     {960, 720, false, 720, 540},
                                                     {768, 576, false, 720, 540},
                                                     {3440, 1440, false, 960, 401}}) {
        const StageSize stage = calcStageSize(c.screenWidth, c.screenHeight, c.iOS);
        EXPECT_EQ(std::pair(stage.width, stage.height), std::pair(c.width, c.height))
            << c.screenWidth << "x" << c.screenHeight;
    }
}

} // namespace
} // namespace game
