/*
 * Shows the short-lived point numbers and the bonus and combo texts of a scoring pass. Numbers
 * come from `MatchPointPool`, stay in `_popups` while they rise, and go back when their tween
 * completes or `clear` is called. The two texts are permanent children that are shown and hidden
 * in turn.
 */
#include "game/board/BoardEffects.h"

#include "Constants.h"
#include "game/board/Pools.h"
#include "game/core/GameImage.h"
#include "platform/display/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double POPUP_SECONDS = 0.75;
/// The cell size at which a pop-up has its natural scale.
constexpr double POPUP_TILE_SIZE = 50;

/// A text grows, stands and leaves, each for this long.
constexpr double TEXT_STEP_SECONDS = 0.5;
constexpr int COMBO_TEXTS = 4;

} // namespace

BoardEffects::BoardEffects()
    : _pointsAnimBase(add<display::Sprite>()), _bonusAnim(add<GameImage>("TileBonusTextAnimation")),
      _comboAnim(add<GameImage>()) {
    hideTexts();
}

void BoardEffects::executeMatchAnimation(display::Point center, int points, double tileSize) {
    // The reference is to the pooled object, not to the vector's slot, so the callback below stays
    // valid when `_popups` grows or shrinks.
    MatchPointAnimation& popup = *_popups.emplace_back(_pointsAnimBase->addChild(MatchPointPool.take()));
    // Comes before the placing, which needs the width of the finished digits. A cell of 75 gives a
    // scale of 75 / 50 = 1.5.
    popup.init(points, tileSize / POPUP_TILE_SIZE);
    popup.setPosition(std::floor(center.x - popup.width() / 2), std::floor(center.y - popup.height() / 2));

    display::scheduler().tween(popup, POPUP_SECONDS).animate(popup.y, popup.y - tileSize).onComplete([this, &popup] {
        removeMatchAnimation(popup);
    });
    if (!Constants::DISABLEFADES)
        display::scheduler().tween(popup, POPUP_SECONDS, display::Easing::EaseIn).animate(popup.alpha, 0);
}

void BoardEffects::removeMatchAnimation(const MatchPointAnimation& popup) {
    base::trace("removeMatchAnimation");
    // The pop-up must still be in `_popups`; the result is used without a check for the end.
    const auto found = std::ranges::find_if(_popups, [&](const auto& each) { return each.get() == &popup; });
    MatchPointPool.dispose(*found);
    _popups.erase(found);
}

void BoardEffects::executeBonusAnimation(display::Point center) {
    showText(*_bonusAnim, center, 0.333, 0.67);
}

void BoardEffects::executeComboAnimation(display::Point center, int runs) {
    // Two runs show text 1, three show text 2, and five or more share text 4.
    _comboAnim->setTexture(
        Assets::getTexture(fmt::format("TileCombo{}TextAnimation", std::min(runs - 1, COMBO_TEXTS))));
    showText(*_comboAnim, center, 0.25, 0.5);
}

void BoardEffects::showText(display::Image& text, display::Point center, double fromScale, double toScale) {
    // Cancels the tweens of the previous showing too, so that its completion cannot hide the text
    // that starts now.
    hideTexts();
    text.centerPivot();
    text.setPosition(center.x, center.y);
    text.setScale(fromScale);
    text.alpha = 1;
    text.visible = true;

    display::scheduler().tween(text, TEXT_STEP_SECONDS).animate(text.scaleX, toScale).animate(text.scaleY, toScale);
    // Waits out growing and standing: the text grows until 0.5 s, stands until 1 s, and is gone at
    // 1.5 s. Without fades it still rises by its own scaled height, and then vanishes.
    display::scheduler()
        .tween(text, TEXT_STEP_SECONDS)
        .delay(2 * TEXT_STEP_SECONDS)
        .animate(text.y, center.y - text.texture().height() * toScale)
        .animate(text.alpha, Constants::DISABLEFADES ? 1 : 0)
        .onComplete([&text] { text.visible = false; });
}

void BoardEffects::hideTexts() {
    for (display::Image* text : {_bonusAnim.get(), _comboAnim.get()}) {
        display::scheduler().cancel(*text);
        text->visible = false;
    }
}

void BoardEffects::clear() {
    hideTexts();
    // Returning a pop-up runs its `destroy`, which cancels its tweens.
    MatchPointPool.disposeAll(_popups);
}

} // namespace game
