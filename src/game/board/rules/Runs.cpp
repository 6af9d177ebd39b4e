/*
 * Finds runs by reading each line of the board once, with one scan shared by rows and columns. The
 * callers differ only in the function that turns a position in the line into a cell. Runs are
 * appended to the caller's list, so rows and columns collect into one result.
 */
#include "game/board/rules/Runs.h"

namespace game {
namespace {

constexpr int MIN_RUN_LENGTH = 3;
constexpr int NO_KIND = -1;

template <typename CellAt>
void findRunsInLine(const PieceGrid& pieces, int length, CellAt cellAt, std::vector<Run>& runs) {
    // The open stretch begins at `start`. Its kind stays unset while it holds nothing but
    // wildcards, and such a stretch is dropped when it closes.
    int start = 0;
    int kind = NO_KIND;
    bool hasBomb = false;
    // `end` is exclusive. All three variables are reset even if the stretch was too short, or its
    // bomb would count for the next one.
    const auto close = [&](int end, int nextStart) {
        if (kind != NO_KIND && end - start >= MIN_RUN_LENGTH) {
            Run& run = runs.emplace_back(Run{.kind = kind, .hasBomb = hasBomb});
            for (int index = start; index < end; ++index)
                run.cells.push_back(cellAt(index));
        }
        start = nextStart;
        kind = NO_KIND;
        hasBomb = false;
    };

    for (int index = 0; index < length; ++index) {
        const std::optional<Piece>& piece = pieces[cellAt(index)];
        if (!piece || piece->special == SPECIALTILE_INDESTRUCTIBLE) {
            // The breaking cell belongs to neither side, so the next stretch starts after it.
            close(index, index + 1);
        } else if (checkSpecialMatchAll(piece->special)) {
            hasBomb = hasBomb || piece->special == SPECIALTILE_BOMB;
        } else {
            // A new kind starts its own stretch here, and wildcards just before it stay with the
            // old one: A A W B gives a run of the first three cells.
            if (kind != NO_KIND && kind != piece->kind)
                close(index, index);
            kind = piece->kind;
        }
    }
    // A run that reaches the end of the line meets nothing that would close it.
    close(length, length);
}

} // namespace

void findRunsInRow(const PieceGrid& pieces, int row, std::vector<Run>& runs) {
    const auto cellAt = [row](int col) { return Cell{col, row}; };
    findRunsInLine(pieces, pieces.cols(), cellAt, runs);
}

void findRunsInColumn(const PieceGrid& pieces, int col, std::vector<Run>& runs) {
    const auto cellAt = [col](int row) { return Cell{col, row}; };
    findRunsInLine(pieces, pieces.rows(), cellAt, runs);
}

std::vector<Run> findRuns(const PieceGrid& pieces) {
    std::vector<Run> runs;
    for (int row = 0; row < pieces.rows(); ++row)
        findRunsInRow(pieces, row, runs);
    for (int col = 0; col < pieces.cols(); ++col)
        findRunsInColumn(pieces, col, runs);
    return runs;
}

} // namespace game
