/*
 * Paints a texture as up to nine cells. paint() cuts the two axes independently with cutAxis(),
 * and cell() pairs a column with a row, once in the texture and once as drawn.
 */
#include "platform/ui/images/Scale9Image.h"

#include "platform/display/Painter.h"

namespace ui {
namespace {

/// The edges of three slices along one axis, in the texture and as drawn.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> shown;
};

// For a texture 30 long with its grid from 10 to 20, at scale 1, a length of 100 gives the shown
// edges 0, 10, 90, 100. A length of 10 is less than the borders' 20, so the scale falls to 0.5 and
// the edges are 0, 5, 5, 10.
Cuts cutAxis(double textureLength, double gridStart, double gridEnd, double length, double scale) {
    const double borders = gridStart + textureLength - gridEnd;
    if (borders * scale > length)
        scale = length / borders;
    return {{0, gridStart, gridEnd, textureLength},
            {0, gridStart * scale, length - (textureLength - gridEnd) * scale, length}};
}

Rect cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

Scale9Textures Scale9Textures::threeSlice(display::Texture texture, Direction direction, double first, double second) {
    // Read before the texture is moved from. Across the direction the grid covers the whole
    // texture, which leaves the outer slices there empty, and paint() skips them.
    const double thickness = along(direction, Extent{texture.width(), texture.height()}).height;
    return {std::move(texture), along(direction, Rect{first, 0, second, thickness})};
}

void Scale9Image::paint(display::Painter& painter) const {
    if (!texture() || width() <= 0 || height() <= 0)
        return;
    const Cuts across = cutAxis(texture().width(), _grid.x, _grid.right(), width(), textureScale());
    const Cuts down = cutAxis(texture().height(), _grid.y, _grid.bottom(), height(), textureScale());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area = cell(across.shown, down.shown, column, row);
            if (!area.isEmpty())
                painter.paint({.area = area,
                               .texture = texture().cut(cell(across.source, down.source, column, row)),
                               .smoothing = smoothing});
        }
    }
}

} // namespace ui
