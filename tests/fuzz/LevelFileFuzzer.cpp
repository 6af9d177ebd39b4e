#include "game/LevelFile.h"
#include "game/board/rules/Dealing.h"
#include "game/board/rules/Scoring.h"
#include "platform/base/Files.h"

#include <cstdlib>

/// A level file is either refused with one line, or its levels can be dealt and scored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        base::RandomSequence random(size);
        for (const game::Level& level : game::loadLevelDataJSON(std::string(data, data + size))) {
            const game::PieceGrid pieces = game::dealBoard(level, random);
            game::Grid<bool> cleared(pieces.cols(), pieces.rows());
            game::scoreMatches(pieces, game::collectMatches(pieces, game::findRuns(pieces)), cleared);
        }
    } catch (const base::InputError& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos)
            std::abort();
    }
    return 0;
}
