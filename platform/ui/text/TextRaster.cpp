/*
 * Draws a laid-out text into a bitmap, with a blurred shadow behind it if asked. rasterize() takes
 * each glyph's image from its font, usually larger than needed at small sizes, and stamp()
 * averages it down into the picture at a fractional horizontal position. The shadow is made from
 * the finished picture's alpha, so it comes last and has the same size as the text's picture.
 */
#include "platform/ui/text/TextRaster.h"

#include "platform/base/Text.h"
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

using display::Bitmap;
using display::Pixel;
using display::Point;

/// Small glyphs are drawn larger and averaged down, which lets them stand between pixels and keeps the spacing even.
int oversampling(double pixelSize) {
    // At 12 pixels the factor is 4, at 30 it is 3, and from above 50 it is 1.
    return std::clamp(static_cast<int>(100 / pixelSize), 1, 4);
}

int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::min(value + 0.5, 255.0));
}

/// Adds a glyph whose own pixels measure `step` in the picture's, with its pen at `pen`.
void stamp(Bitmap& picture, const GlyphImage& glyph, Point pen, Point step, display::Color color) {
    const Point corner{pen.x + glyph.left * step.x, pen.y + glyph.top * step.y};
    const int left = floorToInt(corner.x);
    const int top = floorToInt(corner.y);
    // The extra pixels hold the fraction by which the corner is off the grid and, across, the
    // second pixel that a column may reach.
    const int width = floorToInt(glyph.width * step.x) + 3;
    const int height = floorToInt(glyph.height * step.y) + 2;
    std::vector<double> ink(static_cast<std::size_t>(width) * height);
    for (int column = 0; column < glyph.width; ++column) {
        // A column's ink is shared between the two pixels that it may straddle.
        const double start = corner.x - left + column * step.x;
        const int pixel = floorToInt(start);
        // `step` is at most 1, so two pixels are enough. A column 0.25 wide starting at 2.9 gives
        // 0.1 of its width to pixel 2 and 0.15 to pixel 3. Sixteen full samples at a step of 0.25
        // each way add up to 255 again.
        const double firstShare = std::min(step.x, pixel + 1 - start) * step.y;
        const double secondShare = step.x * step.y - firstShare;
        const std::uint8_t* coverage = glyph.coverage.data() + column;
        for (int row = 0; row < glyph.height; ++row) {
            if (const int amount = coverage[std::ptrdiff_t{row} * glyph.width]; amount != 0) {
                // A row is not shared out: it goes whole to the pixel row in which its middle
                // lies.
                const int index = static_cast<int>(corner.y - top + (row + 0.5) * step.y) * width + pixel;
                ink[index] += amount * firstShare;
                ink[index + 1] += amount * secondShare;
            }
        }
    }
    // Clipping happens here, so a glyph may stick out of the picture on any side. Alpha adds up
    // where glyphs meet, up to 255, and the pixel takes the later glyph's colour.
    for (int y = std::max(top, 0); y < std::min(top + height, picture.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, picture.width()); ++x)
            if (const double amount = ink[(y - top) * width + x - left]; amount > 0)
                picture.at(x, y) = Pixel::of(color, toByte(picture.at(x, y).a + amount));
}

/// The alpha averaged along each row, with rows and columns swapped; done twice, it blurs both ways.
Bitmap smearedAndTurned(const Bitmap& source, int radius, display::Color color, double gain) {
    Bitmap result(source.height(), source.width());
    for (int y = 0; y < source.height(); ++y) {
        int sum = 0;
        // A sliding sum, so the cost does not grow with the radius. Starting at -radius fills the
        // window before the first pixel is written. Places outside the source count as 0 but still
        // divide, so ink fades towards the edges.
        for (int x = -radius; x < source.width(); ++x) {
            sum += x + radius < source.width() ? source.at(x + radius, y).a : 0;
            sum -= x > radius ? source.at(x - radius - 1, y).a : 0;
            if (x >= 0)
                result.at(y, x) = Pixel::of(color, toByte(sum * gain / (2 * radius + 1)));
        }
    }
    return result;
}

Bitmap withShadow(const Bitmap& text, const TextShadow& shadow, double pixelsPerPoint) {
    const int radius = std::max(1, floorToInt(shadow.blur * pixelsPerPoint + 0.5));
    // The second turn restores the orientation. The shadow's alpha goes into one pass only, as it
    // would otherwise apply twice.
    Bitmap halo = smearedAndTurned(smearedAndTurned(text, radius, shadow.color, 1), radius, shadow.color, shadow.alpha);
    halo.draw(text, 0, 0);
    return halo;
}

} // namespace

Bitmap rasterize(const TextLayout& layout, Point origin, display::Size size, Point pixelsPerPoint,
                 const std::optional<TextShadow>& shadow) {
    Bitmap picture(size.width, size.height);
    for (const TextLayout::Line& line : layout.lines()) {
        // A whole pixel for the baseline gives all glyphs of a line the same vertical footing.
        const double baseline = std::round((line.baseline - origin.y) * pixelsPerPoint.y);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const TextLayout::Glyph& glyph = layout.glyphs()[index];
            const TextFormat& format = layout.runs()[glyph.run].format;
            const Point pen{(glyph.x - origin.x) * pixelsPerPoint.x, baseline};
            const Point em{format.size * pixelsPerPoint.x, format.size * pixelsPerPoint.y};
            // Leaves out glyphs far from the picture before their images are made. The margins
            // grow with the font size, so a glyph whose pen is outside can still reach in.
            const display::Rect reach{-2 * em.x, -em.y, size.width + 3 * em.x, size.height + 3 * em.y};
            if (!glyph.font || em.y < 1 || !reach.contains(pen))
                continue;
            const double largest = std::max(em.x, em.y);
            // At 12 pixels this is 48, with steps of 0.25. The larger axis decides, so uneven
            // scaling shrinks the other one more and no step exceeds 1.
            const int drawnSize = static_cast<int>(std::ceil(largest * oversampling(largest)));
            stamp(picture, glyph.font->glyph(glyph.character, drawnSize), pen, {em.x / drawnSize, em.y / drawnSize},
                  format.color);
        }
    }
    return shadow ? withShadow(picture, *shadow, pixelsPerPoint.y) : picture;
}

Bitmap renderTextLine(std::string_view text, const TextFormat& format) {
    constexpr int MARGIN = 2;
    std::u32string line = base::decodeUtf8(text);
    std::ranges::replace(line, U'\n', U' ');
    const TextLayout layout({{line, format, {}}});
    // The origin below moves the text 2 pixels right and down, and this margin makes up for the
    // shift. The height is a sum of rounded lines, so the cast cuts nothing off.
    const display::Size size{static_cast<int>(std::ceil(layout.width())) + MARGIN,
                             static_cast<int>(layout.height()) + MARGIN};
    return rasterize(layout, {-MARGIN, -MARGIN}, size, {1, 1});
}

} // namespace ui
