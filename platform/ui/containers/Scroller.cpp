/*
 * Moves content behind a clipped window by touch, wheel or bar. Each axis keeps its position in a
 * motion; input changes the motions, and showPosition() carries them to the content and the bars.
 * A touch passes from handleTouch() through follow() to release(), which starts a tween that runs
 * glide() until both axes rest.
 */
#include "platform/ui/containers/Scroller.h"

#include "platform/base/Clock.h"
#include "platform/display/Scheduler.h"

#include <cmath>
#include <utility>

namespace ui {
namespace {

using display::TouchPhase;

/// A touch that moves less than this is still a tap.
constexpr double DRAG_THRESHOLD = 6;
constexpr double WHEEL_STEP = 53;
/// A glide is one long tween, which is dropped when the content has come to rest.
constexpr double LONGEST_GLIDE = 60;

double seconds() {
    return static_cast<double>(base::Clock::current().micros()) / 1e6;
}

} // namespace

Scroller::Scroller(std::string_view styleName) : Control(styleName) {
    takesTouches = true;
    addEventListener(display::events::TOUCH, this, &Scroller::handleTouch);
    addEventListener(display::events::WHEEL, this, &Scroller::handleWheel);
    addEventListener(display::events::REMOVED_FROM_STAGE, this, &Scroller::release);
    for (Axis* axis : {&_horizontal, &_vertical}) {
        axis->bar->direction = axis->direction;
        // The bar only asks for a position; showPosition() is what moves its thumb.
        axis->bar->addEventListener(events::CHANGE, this, [this, axis](display::Event& event) {
            axis->motion.jumpTo(*event.dataAs<double>());
            showPosition();
        });
    }
}

void Scroller::scrollTo(Point position) {
    // draw() sets the maxima, so a pending layout has to run before the jump.
    validate();
    _horizontal.motion.jumpTo(position.x);
    _vertical.motion.jumpTo(position.y);
    showPosition();
}

void Scroller::draw() {
    const Rect room = inner();
    // Never smaller than the window, so no maximum falls below 0: in a window 400 high, content of
    // 300 gives 0 and content of 1000 gives 600.
    const Extent size = enclosing(_content->preferredSize(room.width), {room.width, room.height});
    _window->place(room);
    _window->clipRect = Rect{0, 0, room.width, room.height};
    _content->place({0, 0, size.width, size.height});
    for (Axis* axis : {&_horizontal, &_vertical}) {
        const Rect view = along(axis->direction, room);
        const double thickness = along(axis->direction, axis->bar->preferredSize()).height;
        // The far edge in swapped axes: the bottom for the horizontal bar, the right side for the
        // vertical one. Bars lie over the content, as the window keeps the full room.
        axis->bar->place(along(axis->direction, Rect{view.x, view.bottom() - thickness, view.width, thickness}));
        axis->motion.setMaximum(along(axis->direction, size).width - view.width);
    }
    showPosition();
}

void Scroller::showPosition() {
    _content->setPosition(-scrollPosition().x, -scrollPosition().y);
    for (Axis* axis : {&_horizontal, &_vertical})
        axis->bar->show(axis->motion.position(), axis->motion.maximum(), along(axis->direction, inner()).width);
    viewChanged();
}

void Scroller::handleTouch(display::Event& event) {
    const display::Touch* touch = event.touch(*this);
    if (!touch || !isEnabled() || event.touch(*_horizontal.bar) || event.touch(*_vertical.bar))
        return;
    // The newest finger takes over, so one whose end never came blocks nothing.
    if (touch->phase == TouchPhase::Began)
        _press = {touch->id, touch->locationIn(*this)};
    if (!_press || _press->id != touch->id)
        return;
    if (touch->phase == TouchPhase::Ended) {
        release();
    } else if (touch->phase != TouchPhase::Hover) {
        follow(_horizontal, *touch);
        follow(_vertical, *touch);
        showPosition();
    }
}

void Scroller::follow(Axis& axis, const display::Touch& touch) {
    if (axis.motion.maximum() == 0 && !(alwaysScrollsVertically && axis.direction == Direction::Vertical))
        return;
    const double start = along(axis.direction, _press->start).x;
    const double finger = along(axis.direction, touch.locationIn(*this)).x;
    if (touch.phase == TouchPhase::Began) {
        // A touch that catches moving content is no tap.
        if (axis.motion.isMoving() || axis.motion.isDragging()) {
            axis.motion.grab(finger, seconds());
            cancelPressesUnder(touch);
        }
        // On content at rest nothing is grabbed yet, since the touch may still become a tap.
        return;
    }
    if (!axis.motion.isDragging() && std::abs(finger - start) >= DRAG_THRESHOLD) {
        // Grabs at the threshold, not at the finger, so the content does not jump: a press at 100
        // that reaches 109 grabs at 106, which leaves 3 for drag().
        axis.motion.grab(start + std::copysign(DRAG_THRESHOLD, finger - start), seconds());
        cancelPressesUnder(touch);
    }
    if (axis.motion.isDragging())
        axis.motion.drag(finger, seconds());
}

// Walks up from the touched object and stops before this scroller, so that a button inside does
// not trigger when the drag ends over it.
void Scroller::cancelPressesUnder(const display::Touch& touch) {
    for (DisplayObject* object = touch.target; object && object != this; object = object->parent())
        if (auto* control = dynamic_cast<Control*>(object))
            control->cancelPress();
}

void Scroller::release() {
    // Also runs when the scroller leaves the stage; without a press it must not restart the glide.
    if (!std::exchange(_press, std::nullopt))
        return;
    _horizontal.motion.release(seconds());
    _vertical.motion.release(seconds());
    // An earlier glide has to go, or two tweens would advance the same motions. The time is reset
    // so that the first step does not reach back to before the release.
    _gliding.dropOwned();
    _glideTime = seconds();
    display::scheduler().tween(_gliding, LONGEST_GLIDE).onUpdate([this] { glide(); });
}

void Scroller::glide() {
    // Uses the time that really passed, so the glide does not depend on the frame rate.
    const double step = seconds() - std::exchange(_glideTime, seconds());
    _horizontal.motion.advance(step);
    _vertical.motion.advance(step);
    showPosition();
    if (!_horizontal.motion.isMoving() && !_vertical.motion.isMoving())
        _gliding.dropOwned();
}

void Scroller::handleWheel(display::Event& event) {
    ScrollAxis& motion = (_vertical.motion.maximum() > 0 ? _vertical : _horizontal).motion;
    if (motion.maximum() == 0 || !isEnabled())
        return;
    // Stopped only when this scroller can move, which leaves the wheel to an outer one otherwise.
    event.stopped = true;
    // Positive data scrolls back: 1 at position 100 asks for 47.
    motion.jumpTo(motion.position() - *event.dataAs<double>() * WHEEL_STEP);
    showPosition();
}

ScrollText::ScrollText(std::string text) : Scroller({}), _text(content().add<TextRenderer>(std::move(text))) {
    // Justified and wrapped, the text keeps to the given width and grows downwards.
    content().layout = VerticalLayout{.horizontalAlign = Align::Justify};
    _text->wordWrap = true;
}

} // namespace ui
