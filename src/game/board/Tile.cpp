/*
 * Shows one board piece and plays its removal, and is reused through a pool. `init` shows either
 * the still icon or the animated clip, and which of the two is visible later tells `setShimmering`
 * and `fadeOut` what to act on. A removal or fade ends in `handleRemoveTweenFinish`, which hands
 * the piece to its owner's `TileRemoved` callback. `destroy` must run before the next `init`,
 * because `init` does not hide the picture of the previous use.
 */
#include "game/board/Tile.h"

#include "Constants.h"
#include "game/board/PiecePictures.h"
#include "game/core/GameImage.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double ICON_FPS = 15;
constexpr double REMOVAL_FPS = 24;
constexpr double COIN_FALL_SECONDS = 1;

// The share of a cell's edge that a picture takes.
constexpr double ICON_SHARE = 0.8;
constexpr double IMMOVABLE_ICON_SHARE = 0.9;
constexpr double COIN_SHARE = 0.5;

std::shared_ptr<display::MovieClip> makeClip(std::vector<display::Texture> frames, double fps, bool loop) {
    auto clip = std::make_shared<display::MovieClip>(std::move(frames), fps);
    clip->smoothing = display::Smoothing::Trilinear;
    clip->loop = loop;
    return clip;
}

void showFitted(display::Image& picture, double cellSize, double share) {
    const double longerSide = std::max(picture.texture().width(), picture.texture().height());
    // The longer side is fitted to the share of the cell, with the scale kept to three decimals.
    // For a cell of 48 and a share of 0.8, 38.4 becomes 39; with a longer side of 96 that is
    // 0.40625, so 0.406.
    picture.setScale(std::round(std::ceil(cellSize * share) / longerSide * 1000) / 1000);
    picture.setPosition((cellSize - picture.width()) / 2, (cellSize - picture.height()) / 2);
    // A piece that was faded out before its reuse still has alpha 0.
    picture.alpha = 1;
    picture.visible = true;
}

} // namespace

Tile::Tile()
    : _icon(add<GameImage>()), _iconmc(addChild(makeClip({}, ICON_FPS, true))),
      _tileRemoveAnim(makeClip(Assets::getTextures("TileRemove"), REMOVAL_FPS, false)),
      _bombRemoveAnim(makeClip(Assets::getTextures("TileBombAnimation"), REMOVAL_FPS, false)),
      _coinRemoveAnim(makeClip(Assets::getTextures("coinanim"), REMOVAL_FPS, true)) {
    useHandCursor = true;
    hidePictures();
    // Only the two clips that play once report their end this way. The coin clip loops, and its
    // removal ends with the fall tween in `removeTile`.
    _tileRemoveAnim->addEventListener(display::events::COMPLETE, this, &Tile::handleRemoveTweenFinish);
    _bombRemoveAnim->addEventListener(display::events::COMPLETE, this, &Tile::handleRemoveTweenFinish);
}

void Tile::init(Piece piece, Cell cell, double size, Cell start, Callbacks callbacks) {
    TileBase::init(cell, size, start);
    _piece = piece;
    _callbacks = std::move(callbacks);
    createComponents();
}

void Tile::destroy() {
    TileBase::destroy();
    _isRemoving = false;
    // With no callbacks left, a removal that still finishes reports to nobody.
    _callbacks = {};
    hidePictures();
    // These clips are children of the layer given to `removeTile`, not of the piece, so taking the
    // piece off the display would leave them behind.
    for (display::MovieClip* clip : {_tileRemoveAnim.get(), _bombRemoveAnim.get(), _coinRemoveAnim.get()}) {
        clip->stop();
        clip->removeFromParent();
    }
    removeFromParent();
}

void Tile::createComponents() {
    const std::string name = pictures::nameOf(_piece);
    if (_piece.special == SPECIALTILE_NONE) {
        _icon->setTexture(Assets::getTexture(name));
        showFitted(*_icon, size(), ICON_SHARE);
    } else {
        _iconmc->setFrames(Assets::getTextures(name));
        showFitted(*_iconmc, size(), _piece.special == SPECIALTILE_IMMOVABLE ? IMMOVABLE_ICON_SHARE : ICON_SHARE);
        _iconmc->play();
    }
}

void Tile::hidePictures() {
    _iconmc->stop();
    _icon->visible = _iconmc->visible = false;
}

void Tile::setShimmering(bool shimmering) {
    if (shimmering && _iconmc->visible)
        _iconmc->play();
    else
        _iconmc->pause();
}

void Tile::removeTile(display::Sprite& layer, bool removedByBomb) {
    // Two hits on one piece, as from a run and a bomb, must not restart the clip or report the
    // removal twice.
    if (_isRemoving)
        return;
    _isRemoving = true;
    hidePictures();

    // Tested before the bomb case, so a bonus drops its coin even when a bomb removes it.
    if (_piece.special == SPECIALTILE_BONUS) {
        startRemovalClip(_coinRemoveAnim, layer, size() * COIN_SHARE);
        // The coin starts with its lower edge on the cell's top and falls by one cell. With y =
        // 100, a size of 50 and a coin 25 high, it goes from 75 to 125, where its lower edge meets
        // the cell's at 150.
        _coinRemoveAnim->y = y - _coinRemoveAnim->height();
        display::scheduler()
            .tween(*this, COIN_FALL_SECONDS, display::Easing::EaseOutBounce)
            .animate(_coinRemoveAnim->y, _coinRemoveAnim->y + size())
            .onComplete([this] { handleRemoveTweenFinish(); });
    } else if (removedByBomb || _piece.special == SPECIALTILE_BOMB) {
        startRemovalClip(_bombRemoveAnim, layer, size());
        _bombRemoveAnim->y = y + (size() - _bombRemoveAnim->height()) / 2;
    } else {
        startRemovalClip(_tileRemoveAnim, layer, size());
        _tileRemoveAnim->y = y + size() - _tileRemoveAnim->height();
    }
}

void Tile::startRemovalClip(const std::shared_ptr<display::MovieClip>& clip, display::Sprite& layer, double width) {
    // Scales by width alone, so the height follows the frame's proportions. Callers set y
    // afterwards because it depends on that height.
    clip->setScale(width / clip->texture().width());
    clip->x = x + (size() - width) / 2;
    layer.addChild(clip);
    clip->play();
}

void Tile::fadeOut(double seconds) {
    const auto finish = [this] {
        hidePictures();
        handleRemoveTweenFinish();
    };
    if (Constants::DISABLEFADES) {
        // Without fades the callback runs before `fadeOut` returns and may already have recycled
        // the piece, so nothing here may touch it afterwards.
        finish();
        return;
    }
    display::Image& picture = _iconmc->visible ? *_iconmc : *_icon;
    display::scheduler().tween(*this, seconds, display::Easing::EaseOut).animate(picture.alpha, 0).onComplete(finish);
}

// The callbacks are copied because they may destroy the piece, and with it themselves.

void Tile::motionChanged() {
    if (const auto callback = inMotion() ? _callbacks.MoveStart : _callbacks.MoveComplete)
        callback();
}

void Tile::handleRemoveTweenFinish() {
    if (const auto callback = _callbacks.TileRemoved)
        callback(*this);
}

} // namespace game
