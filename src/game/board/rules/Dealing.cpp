/*
 * Deals random pieces, either for a whole new board or for one column. Both deals go piece by
 * piece through the caller's random sequence, taking the special state first and the kind second,
 * so an added or reordered draw changes everything dealt after it. The kinds dealt last are
 * remembered, and a kind that repeats one of them is drawn again.
 */
#include "game/board/rules/Dealing.h"

#include <array>
#include <cmath>

namespace game {
namespace {

constexpr std::array SPECIAL_TILES_FREQ{
    SPECIALTILE_BONUS,     SPECIALTILE_BONUS,     SPECIALTILE_BONUS,          SPECIALTILE_BOMB,
    SPECIALTILE_IMMOVABLE, SPECIALTILE_IMMOVABLE, SPECIALTILE_INDESTRUCTIBLE, SPECIALTILE_INDESTRUCTIBLE,
};
/// How many of those entries each special-piece key draws from.
constexpr std::array<int, MAX_SPECIAL_TILE_KEY + 1> ENTRIES_OF_KEY{0, 3, 4, 6, 8};

constexpr int MAX_REDRAWS = 100;
constexpr int NO_KIND = -1;

Piece drawPiece(const Level& level, base::RandomSequence& random, int avoidKind, int avoidOtherKind = NO_KIND) {
    const SpecialTile special = getSpecialTileValue(level, random);
    int kind = random.below(level.TileValueMax);
    // The limit ends the search when no other kind exists: with one kind in play, or with two that
    // are both to be avoided, the repeated kind is kept.
    for (int redraws = 0; (kind == avoidKind || kind == avoidOtherKind) && redraws < MAX_REDRAWS; ++redraws)
        kind = random.below(level.TileValueMax);
    return {kind, special};
}

} // namespace

SpecialTile getSpecialTileValue(const Level& level, base::RandomSequence& random) {
    if (level.SpecialTileKey == 0)
        return SPECIALTILE_NONE;
    const double quotient = random.next() / level.SpecialTileRate;
    // At a rate of 0.01 a draw of 0.025 gives index 2, the third entry. A zero rate gives no
    // finite quotient, which counts as index 0.
    const double index = std::isfinite(quotient) ? std::trunc(quotient) : 0;
    // A number is drawn here only if the rate is positive. The override wins over whatever the
    // table would give.
    if (level.BombOverrideRate > 0 && level.BombOverrideRate > random.next())
        return SPECIALTILE_BOMB;
    if (index < 0 || index >= ENTRIES_OF_KEY[level.SpecialTileKey])
        return SPECIALTILE_NONE;
    return SPECIAL_TILES_FREQ[static_cast<int>(index)];
}

PieceGrid dealBoard(const Level& level, base::RandomSequence& random) {
    const PlayArea area = level.playArea();
    PieceGrid pieces(area.cols(), area.rows());
    // Excluded cells leave these two lists untouched, so a piece is compared with the nearest one
    // even across a gap.
    std::vector<int> lastInColumn(area.cols(), NO_KIND);
    std::vector<int> lastInRow(area.rows(), NO_KIND);
    for (const Cell cell : area.cells()) {
        pieces[cell] = drawPiece(level, random, lastInColumn[cell.col], lastInRow[cell.row]);
        lastInColumn[cell.col] = lastInRow[cell.row] = pieces[cell]->kind;
    }
    return pieces;
}

std::vector<Piece> dealColumn(const Level& level, int count, base::RandomSequence& random) {
    std::vector<Piece> pieces;
    while (std::ssize(pieces) < count)
        pieces.push_back(drawPiece(level, random, pieces.empty() ? NO_KIND : pieces.back().kind));
    return pieces;
}

} // namespace game
