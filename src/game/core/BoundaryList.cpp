/*
 * Builds the lists of cells that a board leaves out. A key leads either to a shape calculated for
 * the given grid or to a fixed drawing made for one number of columns, and a level can also list
 * its cells itself. The results may name cells outside the grid, which whoever applies them has to
 * ignore.
 */
#include "game/core/BoundaryList.h"

#include "platform/base/Text.h"

#include <array>

namespace game::BoundaryList {
namespace {

struct Drawing {
    std::string_view key;
    int columns;
    Shape (*create)();
};

// A name and a column count together select a drawing, so a name may appear once for each width.
// The functions run only when their entry is chosen.
constexpr auto DRAWINGS = std::to_array<Drawing>({
    {"STAR", 10, CreateStar10},
    {"STAR", 12, CreateStar12},
    {"PYRAMID", 10, CreatePyramid10},
    {"PYRAMID", 12, CreatePyramid12},
    {"BIGX", 10, createBigX10},
    {"BIGX", 12, createBigX12},
    {"DIAMOND", 10, createDiamond10},
    {"DIAMOND", 12, createDiamond12},
    {"DOUGHNUT", 12, createDoughnut},
    {"DRAVINHEAD", 12, createDravinHead},
});

constexpr int CROSS_MIN_DIM = 3;

// The width kept in the top row. Nine columns keep 7 rather than 6, so that one cell goes on each
// side.
int cornerCutMinDim(int columns) {
    switch (columns) {
    case 12:
    case 10: return 8;
    case 9: return 7;
    default: return 6;
    }
}

// The predicate takes the column first, although the sizes are given with the rows first.
template <typename Predicate>
Shape cellsWhere(int rows, int columns, Predicate isExcluded) {
    Shape shape;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col)
            if (isExcluded(col, row))
                shape.push_back({col, row});
    return shape;
}

} // namespace

Shape forKey(std::string_view key, int maxRows, int maxCols) {
    if (key == "CROSS")
        return CreateCross(maxRows, maxCols, CROSS_MIN_DIM);
    if (key == "CORNERCUT")
        return CreateCornerCut(maxRows, maxCols, cornerCutMinDim(maxCols));
    for (const Drawing& drawing : DRAWINGS)
        if (drawing.key == key && drawing.columns == maxCols)
            return drawing.create();
    return {};
}

Shape CreateFromArray(const std::vector<std::vector<double>>& entries) {
    Shape shape;
    for (const std::vector<double>& entry : entries) {
        if (entry.size() != 2)
            continue;
        const Cell cell{base::toInt(entry[0]), base::toInt(entry[1])};
        // Comparing back drops fractions: 2.5 becomes 2, which differs. Not-a-number equals
        // nothing and is dropped too.
        if (cell.col == entry[0] && cell.row == entry[1])
            shape.push_back(cell);
    }
    return shape;
}

// On a 10 by 10 grid with `minDim` 3, `left` and `top` are 3. Columns and rows 3 to 6 stay, and a
// block of 3 by 3 cells goes from each corner.
Shape CreateCross(int maxRows, int maxCols, int minDim) {
    const int left = (maxCols - minDim) / 2;
    const int top = (maxRows - minDim) / 2;
    return cellsWhere(maxRows, maxCols, [=](int col, int row) {
        return (col < left || col > left + minDim) && (row < top || row > top + minDim);
    });
}

Shape CreateCornerCut(int maxRows, int maxCols, int minDim) {
    const int left = (maxCols - minDim) / 2;
    const int top = (maxRows - minDim) / 2;
    return cellsWhere(maxRows, maxCols, [=](int col, int row) {
        // The cut shrinks by one cell with each row away from the edge. With 12 columns and
        // `minDim` 8 it takes two cells per side in the outer row, one in the next and then none.
        const auto isCut = [=](int rowsFromEdge) {
            return col < left - rowsFromEdge || col >= left + minDim + rowsFromEdge;
        };
        return isCut(row) || (row >= top + minDim && isCut(maxRows - row - 1));
    });
}

} // namespace game::BoundaryList
