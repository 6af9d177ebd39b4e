/*
 * Draws the board's background and reveals a feature's picture by fading a coloured image in over
 * its chalk version. `loadFrame` picks the pair and `play` follows it, since the flag set there
 * decides how long the wait for COMPLETE is. Tween and delayed call both belong to this object, so
 * one cancel in `reset` ends them together.
 */
#include "game/board/GameboardBG.h"

#include "game/core/GameImage.h"
#include "game/core/Hd.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

struct Drawing {
    std::string_view key;
    std::string_view picture = key;
};

// clang-format off
constexpr auto DRAWINGS = std::to_array<Drawing>({
    {"muffin"}, {"coffeepress"}, {"coffeepot"}, {"chafer"},
    {"bonus"}, {"bomb"}, {"immovable", "anchor"}, {"indestructible", "steelbean"},
    {"espresso"}, {"shuffle"}, {"drag"},
    {"pyramid"}, {"diamond"}, {"bigx", "x"}, {"star"}, {"donut"}, {"dravin"},
    {"win"}, {"zantoro"},
});
// clang-format on

constexpr double CHALK_ALPHA = 0.99;
constexpr double REVEAL_SECONDS = 2;
constexpr double HOLD_SECONDS = 2;
/// Without a drawing or fading pieces there is nothing to wait for.
constexpr double SHORT_HOLD_SECONDS = 1;

} // namespace

GameboardBG::GameboardBG()
    : _bg(add<GameImage>(hd::pick("gameboard-bg-360x360", "gameboard-bg-hd"), hd::scale())),
      _iconChalk(add<GameImage>(display::Texture(), hd::scale())),
      _iconReveal(add<GameImage>(display::Texture(), hd::scale())) {
    reset();
}

void GameboardBG::loadFrame(std::string_view frame) {
    const Drawing* drawing = std::ranges::find(DRAWINGS, frame, &Drawing::key);
    // "immovable" is found and leads to the textures "gameboard-bg-anchor-chalk" and
    // "gameboard-bg-anchor". For a key not in the table only this flag changes, and the images
    // stay as they are.
    _textureLoaded = drawing != DRAWINGS.end();
    if (!_textureLoaded)
        return;
    const std::string name = "gameboard-bg-" + std::string(drawing->picture);
    showCentred(*_iconChalk, name + "-chalk", CHALK_ALPHA);
    // Visible from the start but fully transparent, so `play` has only its alpha to animate.
    showCentred(*_iconReveal, name, 0);
}

void GameboardBG::showCentred(display::Image& drawing, std::string_view texture, double opacity) const {
    // The texture goes first because the centring uses the drawing's size: 200 wide on a
    // background of 360 gives x = 80.
    drawing.setTexture(Assets::getTexture(texture));
    drawing.setPosition((_bg->width() - drawing.width()) / 2, (_bg->height() - drawing.height()) / 2);
    drawing.alpha = opacity;
    drawing.visible = true;
}

void GameboardBG::play() {
    if (_textureLoaded) {
        display::scheduler().tween(*this, REVEAL_SECONDS).animate(_iconReveal->alpha, 1);
        // The event comes 2 + 2 = 4 seconds after the start, counted apart from the tween. Without
        // a drawing it comes after 2 seconds, or after 1 when fades are off.
        completeAfter(REVEAL_SECONDS + HOLD_SECONDS);
    } else {
        completeAfter(Constants::DISABLEFADES ? SHORT_HOLD_SECONDS : HOLD_SECONDS);
    }
}

void GameboardBG::completeAfter(double seconds) {
    display::scheduler().delayCall(*this, seconds, [this] { dispatch(display::events::COMPLETE); });
}

void GameboardBG::reset() {
    display::scheduler().cancel(*this);
    _iconChalk->visible = _iconReveal->visible = false;
}

} // namespace game
