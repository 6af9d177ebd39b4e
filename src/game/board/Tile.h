#pragma once

#include "game/board/rules/Piece.h"
#include "game/core/TileBase.h"
#include "platform/display/MovieClip.h"

#include <functional>

namespace game {

/// One piece on the board. It is made once and used over and over; see TilePool.
class Tile : public TileBase {
public:
    /// Every MoveStart is followed by one MoveComplete, unless the piece is destroyed first.
    struct Callbacks {
        std::function<void()> MoveStart;
        std::function<void()> MoveComplete;
        std::function<void(Tile&)> TileRemoved;
    };

    Tile();

    /// The piece belongs to `cell`, and stands at `start` for now.
    void init(Piece piece, Cell cell, double size, Cell start, Callbacks callbacks);
    /// Ends whatever is under way, without a callback, and takes the piece and its removal animation off the display.
    void destroy();

    Piece piece() const { return _piece; }
    bool isRemoving() const { return _isRemoving; }

    /// A special piece stands still while the board is paused, so that the display can rest.
    void setShimmering(bool shimmering);

    /// Hides the piece and plays its removal in `layer`, where the last frame stays until destroy(). Then TileRemoved.
    void removeTile(display::Sprite& layer, bool removedByBomb);
    /// Fades the piece away, or hides it at once when fades are off. Then TileRemoved.
    void fadeOut(double seconds);

private:
    void motionChanged() override;
    void createComponents();
    void hidePictures();
    void startRemovalClip(const std::shared_ptr<display::MovieClip>& clip, display::Sprite& layer, double width);
    void handleRemoveTweenFinish();

    Piece _piece;
    bool _isRemoving = false;
    Callbacks _callbacks;

    std::shared_ptr<display::Image> _icon;
    std::shared_ptr<display::MovieClip> _iconmc;
    std::shared_ptr<display::MovieClip> _tileRemoveAnim;
    std::shared_ptr<display::MovieClip> _bombRemoveAnim;
    std::shared_ptr<display::MovieClip> _coinRemoveAnim;
};

} // namespace game
