/*
 * Draws display objects into a bitmap on the CPU. draw() has a Painter turn the object into quads
 * in points, then scales them by the density and fills them one by one into the texture's page, in
 * the painter's order. The page is not cleared in between, so drawings pile up.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"
#include "platform/display/detail/Rasterizer.h"

#include <cmath>

namespace display {
namespace {

/// The transform that takes (0, 0), (1, 0) and (0, 1) to the three points.
Matrix spanning(Point origin, Point first, Point second) {
    return {first.x - origin.x, first.y - origin.y, second.x - origin.x, second.y - origin.y, origin.x, origin.y};
}

void drawQuad(Bitmap& target, double density, std::span<const Vertex> quad, const Material& material) {
    std::array<Point, 4> outline;
    for (std::size_t i = 0; i < outline.size(); ++i)
        outline[i] = {quad[i].x * density, quad[i].y * density};

    Fill fill{.smooth = material.smooth, .tint = quad[0].color};
    if (material.page) {
        const Bitmap& source = material.page->bitmap();
        const auto place = [&](int i) {
            return Point{double{quad[i].u} * source.width(), double{quad[i].v} * source.height()};
        };
        fill.source = &source;
        // Leads from a target pixel back to a source pixel: the inverse finds its place relative
        // to the first three corners, and the left matrix finds the same place in the source.
        // Three corners fix an affine map, so the fourth is not needed.
        fill.toSource = spanning(place(0), place(1), place(2)) * spanning(outline[0], outline[1], outline[2]).inverse();
    }
    fillQuad(target, outline, fill);
}

} // namespace

RenderTexture::RenderTexture(double width, double height, double density, std::string name) {
    // Rounded up to whole pixels, while cut() keeps the exact size: 10.3 points at density 2 get
    // 21 pixels, of which the texture covers 20.6.
    Bitmap clear(static_cast<int>(std::ceil(width * density)), static_cast<int>(std::ceil(height * density)));
    _texture = Texture::fromBitmap(std::move(clear), density, std::move(name)).cut({0, 0, width, height});
}

void RenderTexture::draw(const DisplayObject& object) {
    const double density = _texture.density();
    DrawList list;
    Painter painter;
    painter.begin(list, {density, density});
    painter.paint(object);

    Bitmap& target = _texture.page()->edit();
    for (const Batch& batch : list.batches)
        for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 4)
            drawQuad(target, density, std::span(list.vertices).subspan(first, 4), batch.material);
}

} // namespace display
