#pragma once

#include "game/board/rules/Scoring.h"
#include "game/core/GameSprite.h"
#include "game/core/PlayArea.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace display {
class MaskedSprite;
}

namespace game {

class BoardEffects;
class GameboardBG;
class Tile;
class TileBg;

/// The match board: it wires the rules in board/rules to sprites, touches and sounds, for the current level of
/// Global::Data(). One board serves a whole run; for each level: loadBackground, load, updateBoundaryMask, start.
///
/// Its events, none of which bubbles:
/// - events::READY when the drop-in has come to rest;
/// - events::DATA, with a MatchPointsList, for each scoring pass;
/// - events::NEXT_LEVEL when every cell has been cleared and the last cascade has ended;
/// - events::BG_PLAY_END at the end of playBackground().
class TileBox2 : public GameSprite {
public:
    TileBox2();

    void loadBackground(std::string_view bgframe = "");
    void load();
    void updateBoundaryMask();
    /// Starts the music and the drop-in.
    void start();

    /// Refuses input and checks until the next start().
    void stop();
    /// Lets go of a held piece. What moves or is being removed goes on, but a cascade halts until resume().
    void pause();
    void resume();
    /// The level-end animation: the pieces fade and the drawing is coloured in.
    void playBackground();
    /// Takes the pieces and pop-ups away and forgets the level's progress.
    void reset();
    /// Empties the board and cancels all that it has scheduled.
    void unload();

    /// Deals the pieces out anew, as soon as the board is still.
    void reshuffleTiles();
    /// Superdrag: a held piece swaps with every neighbour that it is pulled into, and is never swapped back.
    void unrestrictDrag() { _restrictDrag = false; }
    void restrictDrag() { _restrictDrag = true; }

    void mute();
    void unmute();

    bool isPaused() const { return _isPaused; }
    bool isStopped() const { return _isStopped; }
    bool isLevelComplete() const { return _levelComplete; }
    bool TilesMoving() const { return _tilesInMotion > 0; }
    bool isShuffleWaiting() const { return std::ranges::find(_waits, &RESHUFFLE_TILES) != _waits.end(); }
    /// True when a touch on a piece would pick it up.
    bool acceptsInput() const;

private:
    /// Something that may only happen on a still board.
    struct Wait {
        std::string_view name;
        void (TileBox2::*action)();
    };
    static const Wait ENABLE_DRAGGING;
    static const Wait CHECK_FOR_MATCHES;
    static const Wait CHECK_LEVEL_COMPLETE;
    static const Wait RESHUFFLE_TILES;

    // TileBox2.cpp
    void resetVars();
    void clearBoard();
    void shuffleTiles();
    Tile* getTileAt(Cell cell) const;
    /// From the top down, with those that wait above the board or in excluded cells.
    std::vector<Tile*> getTileColumn(int col) const;
    PieceGrid pieces() const;

    // TileBox2Waits.cpp
    bool isStill() const;
    void queue(const Wait& wait);
    void runWaits();
    void endPlayWaits();

    // TileBox2Load.cpp
    void loadTiles();
    void addTile(Piece piece, Cell cell, Cell start);
    void loadTileBGs();
    void drawBorderCorners();
    void startMovement();
    void dropNextTile();
    void tileMoveComplete();
    void handleFirstRest();

    // TileBox2Input.cpp
    void handleTileBoxTouch(const display::Event& event);
    Tile* getTileFromPoint(display::Point point) const;
    void selectTile(Tile& tile);
    void dragTile(display::Point point);
    void releaseTile();
    void enableDragging();
    void disableDragging() { _tileSelectDisabled = true; }

    // TileBox2Matches.cpp
    void checkForMatches();
    void recordMatches(const PieceGrid& board, const std::vector<Match>& matches);
    void showMatches(const std::vector<Match>& matches, const MatchPointsList& records);
    void removeMatchedTiles(const std::vector<Match>& matches);
    void autoFillTiles(int tileCount, int col);
    void markNewBgTilesFulfilled();
    void tileRemoved(Tile& tile);
    void clearRemovedTiles();
    void delayedCollapseEmptyTiles();
    void checkLevelComplete();

    // The layers, from the back.
    std::shared_ptr<display::MaskedSprite> _maskBase;
    std::shared_ptr<GameboardBG> _bg;
    std::shared_ptr<display::Sprite> _bgTileBase;
    std::shared_ptr<display::Sprite> _tileBase;
    std::shared_ptr<display::Sprite> _bordersBase;
    std::shared_ptr<display::Sprite> _removeAnimBase;
    std::shared_ptr<BoardEffects> _effects;

    PlayArea _area;
    double _tileSize = 0;
    /// One to each playable cell; during a removal, also the new ones that wait above their columns.
    std::vector<std::shared_ptr<Tile>> _tiles;
    std::vector<std::shared_ptr<TileBg>> _tilebgs;
    Grid<bool> _clearedTiles;

    /// The cells whose pieces have yet to drop in, the next one last.
    std::vector<Cell> _dropIn;
    std::vector<const Wait*> _waits;
    int _tilesInMotion = 0;
    int _tilesRemoving = 0;

    Tile* _dragging = nullptr;
    /// The neighbour that the held piece has swapped with in a normal drag.
    Tile* _swapWithTile = nullptr;
    bool _tileSelectDisabled = true;
    bool _restrictDrag = true;

    /// Until the drop-in has come to rest.
    bool _firstRun = true;
    bool _isPaused = false;
    bool _isStopped = false;
    bool _levelComplete = false;
};

} // namespace game
