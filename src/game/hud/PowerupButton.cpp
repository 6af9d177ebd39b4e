/*
 * Lays out a hanging sign with its chain and badge, and runs its uses. A tap that passes the
 * checks sends the event, takes one use and, for a timed button, starts a countdown on the frame
 * event that sends the closing event when time is up. The count sits on a separate layer that uses
 * the same coordinates as the button, so the two must move together.
 */
#include "game/hud/PowerupButton.h"

#include "game/Events.h"
#include "game/core/GameImage.h"
#include "platform/base/Clock.h"

#include <algorithm>

namespace game {
namespace {

constexpr double ART_SCALE = 2.0 / 3;
/// Where the chain leaves the hook, from the hook's top left.
constexpr display::Point HOOK_POINT{9, 7};
/// How far the sign rides up over the chain's end.
constexpr double LINK_OVERLAP = 6;
constexpr double BADGE_BOX = 30;
/// Three digits at this size still fit inside the badge.
constexpr double LONG_COUNT_SIZE = 15;

void centerOn(display::DisplayObject& object, display::Point point) {
    object.setPosition(point.x - object.width() / 2, point.y - object.height() / 2);
}

} // namespace

PowerupButton::PowerupButton(const Style& style) : _style(style) {
    const double scale = hd::scale(ART_SCALE);
    _button = add<GameButton>(style.texture);
    _button->setScale(scale);
    _hook = add<GameImage>("chainhook", scale);
    _chain = add<display::Sprite>();
    _badge = add<GameImage>("powerup-dot", scale);
    if (style.timeout > 0) {
        _countdown = add<display::MovieClip>(Assets::getTextures("powerup-timer"));
        // Frame sequences have no double-size twins.
        _countdown->setScale(ART_SCALE);
        _countdown->smoothing = display::Smoothing::Trilinear;
        _countdown->visible = false;
    }
    _countText = _textLayer->add<GameText>(BADGE_BOX, BADGE_BOX, fonts::BOLD_22);

    setAvailable(false);
    update(0, 0);
    onTouchEnded(this, [this] { handleTap(); });
}

void PowerupButton::update(int count, int chainHeight) {
    // Cleared first, so that increment() sets the count here instead of adding to it.
    _useCount = 0;
    increment(count);

    centerOn(*_hook, {0, 0});
    const display::Point chainTop = display::Point{_hook->x, _hook->y} + HOOK_POINT;
    const double chainLength = buildChain(chainHeight);
    _chain->setPosition(chainTop.x - _chain->width() / 2, chainTop.y);

    // Places the sign so that its link point meets the chain: a chain of 60 puts that point 54
    // below the chain's top.
    const display::Point sign = chainTop + display::Point{0, chainLength - LINK_OVERLAP} - _style.linkPoint;
    _button->setPosition(sign.x, sign.y);
    centerOn(*_countText, sign + _style.textPoint);
    centerOn(*_badge, sign + _style.textPoint);
    if (_countdown)
        centerOn(*_countdown, sign + _style.textPoint);
}

void PowerupButton::increment(int change) {
    // Added as doubles, because an int sum could overflow.
    _useCount = std::max(base::toInt(static_cast<double>(_useCount) + change), 0);
    const std::string digits = std::to_string(_useCount);
    _countText->setFont(fonts::BOLD_22.name(), digits.size() > 2 ? LONG_COUNT_SIZE : fonts::BOLD_22.size);
    _countText->setText(digits);
}

void PowerupButton::setAvailable(bool available) {
    _available = _badge->visible = _textLayer->visible = available;
    _button->setUpState(Assets::getTexture(available ? _style.texture : _style.unavailableTexture));
    // Applies the current state again under the new availability: losing it disables the button,
    // but regaining it does not enable it, so the owner must call setEnabled().
    setEnabled(isEnabled());
}

void PowerupButton::move(double newX, double newY) {
    GameSprite::move(newX, newY);
    _textLayer->move(newX, newY);
}

double PowerupButton::buildChain(int chainHeight) {
    const int step = hd::pick(20, 27);
    const auto addLink = [this] { return _chain->add<GameImage>("chainlink", hd::pick(0.5, 1.0 / 3)); };

    _chain->removeChildren(true);
    // Even without a height one link is hung, and its own height becomes the chain's length.
    if (chainHeight <= 0)
        return addLink()->height();
    // Whole steps are laid while more than a step remains, then the last link is set back from the
    // end and may overlap. With a step of 27 and a height of 60, links sit at 0, 27 and 33.
    for (int top = 0; top + step < chainHeight; top += step)
        addLink()->y = top;
    const auto last = addLink();
    last->y = chainHeight - hd::pick<double>(last->height(), step);
    return chainHeight;
}

void PowerupButton::handleTap() {
    // Without an isBusy function the button counts as never busy.
    if (_useCount == 0 || !isEnabled() || (isBusy && isBusy()))
        return;
    // Sent before the use is taken off, so listeners still see the old count.
    dispatchBubbling(events::POWERUP, false);
    increment(-1);
    if (_countdown) {
        _countdownStart = base::now();
        _countdown->visible = true;
        addEventListener(display::events::ENTER_FRAME, this, &PowerupButton::countDown);
        // Shows the right frame at once instead of at the next frame event.
        countDown();
    }
}

void PowerupButton::countDown() {
    const std::int64_t elapsed = base::now() - _countdownStart;
    if (elapsed > _style.timeout) {
        _countdown->visible = false;
        // Detached before the event goes out, so that the end is announced once per countdown.
        removeEventListener(display::events::ENTER_FRAME, this, &PowerupButton::countDown);
        dispatchBubbling(events::END_POWERUP, false);
    } else if (const int frames = _countdown->numFrames(); frames > 1) {
        // Halfway through a timeout of 5000, 20 frames give frame 10. The clamp keeps the exact
        // end within range, and needs more than one frame for its bounds to be in order.
        _countdown->setCurrentFrame(std::clamp(static_cast<int>(frames * elapsed / _style.timeout), 1, frames - 1));
    }
}

} // namespace game
