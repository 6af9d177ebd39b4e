/*
 * Paints one plain image that asks for whole pixels and compares the first vertex with the
 * expected place, in points.
 */
#include "platform/display/Painter.h"

#include "platform/display/Image.h"
#include "tests/platform/display/DisplayTest.h"

namespace display {
namespace {

using Painting = DisplayTest;

// At two pixels a point, so that a snap to whole points would show.
TEST_F(Painting, ASnappedImageStartsOnTheNearestPixelAndAHalfGoesUpward) {
    struct Case {
        Point at;
        Point drawnAt;
    };
    // At two pixels a point, 10.25 is pixel 20.5, which goes up to 21, or 10.5 points. -10.25 is
    // pixel -20.5, which goes up to -20, or -10 points; rounding away from zero would give -10.5.
    for (const Case& c : std::initializer_list<Case>{{{10.25, -10.25}, {10.5, -10}},
                                                     {{-10.25, 10.25}, {-10, 10.5}},
                                                     {{10.2, -10.3}, {10, -10.5}},
                                                     {{3, -3}, {3, -3}}}) {
        Image image(plain(4, 4, WHITE));
        image.snapToPixels = true;
        image.setPosition(c.at.x, c.at.y);
        DrawList list;
        Painter painter;
        painter.begin(list, {2, 2});
        painter.paint(image);
        ASSERT_EQ(list.vertices.size(), 4U);
        EXPECT_EQ(list.vertices[0].x, c.drawnAt.x) << c.at.x;
        EXPECT_EQ(list.vertices[0].y, c.drawnAt.y) << c.at.y;
    }
}

} // namespace
} // namespace display
