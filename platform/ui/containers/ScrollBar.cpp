/*
 * Turns a scroll position into the thumb's place and length, and a drag of the thumb into a
 * requested position. The bar does not move itself on a drag: its owner answers events::CHANGE
 * with show(), which draws at once.
 */
#include "platform/ui/containers/ScrollBar.h"

namespace ui {
namespace {

/// The thumb is drawn thin, but must be easy to catch.
constexpr double THUMB_TOUCH_SIZE = 20;

} // namespace

ScrollBar::ScrollBar(std::string_view styleName) : Control(styleName) {
    _thumb->minTouchSize = {THUMB_TOUCH_SIZE, THUMB_TOUCH_SIZE};
    _thumb->addEventListener(display::events::TOUCH, this, &ScrollBar::handleThumbTouch);
    _thumb->addEventListener(events::TRIGGERED, this, [](display::Event& event) { event.stopped = true; });
}

void ScrollBar::show(double position, double maximum, double page) {
    _position = position;
    _maximum = maximum;
    _page = page;
    draw();
}

double ScrollBar::travel() {
    const double track = along(direction, inner()).width;
    const double shortest = along(direction, _thumb->preferredSize()).width;
    // A track of 200, a page of 100 and a maximum of 300 give a thumb of 50 and a travel of 150,
    // unless the thumb's preferred length is greater.
    return _maximum > 0 ? std::max(0.0, track - std::max(shortest, track * _page / (_page + _maximum))) : 0;
}

void ScrollBar::draw() {
    visible = _maximum > 0;
    if (!visible)
        return;
    Rect frame = along(direction, inner());
    frame.x += travel() * std::clamp(_position / _maximum, 0.0, 1.0);
    frame.width -= travel();
    _thumb->place(along(direction, frame));
}

void ScrollBar::handleThumbTouch(display::Event& event) {
    const display::Touch* touch = event.touch(*_thumb);
    if (!touch || !isEnabled() || travel() <= 0)
        return;
    // Converts points to scroll units: with a travel of 150 and a maximum of 300, 10 points make
    // 20. The grip keeps the thumb from jumping to the finger.
    const double finger = along(direction, touch->locationIn(*this)).x * _maximum / travel();
    if (touch->phase == display::TouchPhase::Began)
        _grip = finger - _position;
    else if (touch->phase == display::TouchPhase::Moved)
        dispatch(events::CHANGE, finger - _grip);
}

} // namespace ui
