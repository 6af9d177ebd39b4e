/*
 * Places a node of the scene tree, maps it to the stage and ties it to touches and frames.
 * Position, pivot, scale and rotation are plain fields, and transform() builds a fresh matrix from
 * them at each call, so a changed field takes effect without any notice. Questions about the stage
 * climb the _parent links, which this code reads but does not set.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Display.h"

#include <cmath>

namespace display {

void DisplayObject::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::setScale(double scale) {
    scaleX = scale;
    scaleY = scale;
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    pivotX = center.x;
    pivotY = center.y;
}

void DisplayObject::setWidth(double width) {
    // Reset first, because bounds() already includes the scale. With a natural width of 50, a
    // width of 100 gives scaleX 2; an object without width keeps the scale 1.
    scaleX = 1;
    if (const double natural = bounds().width; natural > 0)
        scaleX = width / natural;
}

void DisplayObject::setHeight(double height) {
    scaleY = 1;
    if (const double natural = bounds().height; natural > 0)
        scaleY = height / natural;
}

Matrix DisplayObject::transform() const {
    Matrix matrix{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double cosine = std::cos(rotation);
        const double sine = std::sin(rotation);
        matrix = {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine};
    }
    // tx and ty are still 0 here. With scale 2, pivotX 10 and x 100 the pivot maps to 20, tx
    // becomes 80, and the pivot lands on 100.
    const Point pivot = matrix.apply(Point{pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    // The parent stands on the left, because the right factor is applied first.
    return _parent ? _parent->stageTransform() * transform() : transform();
}

Stage* DisplayObject::stage() const {
    if (!Display::exists())
        return nullptr;
    Stage& stage = Display::current().stage();
    return stage.contains(*this) ? &stage : nullptr;
}

bool DisplayObject::contains(const DisplayObject& other) const {
    const DisplayObject* object = &other;
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent)
        _parent->removeChild(*this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose() {
    removeEventListeners();
    dropOwned();
}

void DisplayObject::afterFrames(int count, std::function<void()> callback) {
    // The countdown is its own listener's owner, so that it can end it.
    auto countdown = std::make_shared<base::Owner>();
    addEventListener(events::ENTER_FRAME, countdown.get(),
                     [this, countdown, count, callback = guard(std::move(callback))]() mutable {
                         // A count of 1, and also one of 0 or less, calls back on the first frame.
                         if (--count > 0)
                             return;
                         removeEventListeners(events::ENTER_FRAME, countdown.get());
                         callback();
                     });
}

void DisplayObject::onTouchEnded(const base::Owner* owner, std::function<void()> callback) {
    addEventListener(events::TOUCH, owner, [this, callback = std::move(callback)](Event& event) {
        if (event.touch(*this, TouchPhase::Ended))
            callback();
    });
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return visible && touchable && localBounds().contains(point) ? this : nullptr;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

void DisplayObject::listenerAdded(std::string_view type) {
    if (type == events::ENTER_FRAME)
        Display::current().sendFramesTo(*this);
}

} // namespace display
