/*
 * Holds the focus as a plain pointer beside a lifetime that is checked before the pointer is
 * followed.
 */
#include "platform/display/Stage.h"

namespace display {

DisplayObject* Stage::focus() const {
    return _focusAlive && contains(*_focus) ? _focus : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    DisplayObject* before = _focusAlive ? _focus : nullptr;
    if (object == before)
        return;
    _focus = object;
    _focusAlive = object ? object->lifetime() : base::Lifetime();
    if (before)
        before->dispatch(events::FOCUS_OUT);
    // A FOCUS_OUT listener may move the focus on or destroy the object, so both are checked again
    // here.
    if (_focusAlive && _focus == object)
        object->dispatch(events::FOCUS_IN);
}

DisplayObject* Stage::hitTest(Point point) {
    if (!Rect{0, 0, static_cast<double>(stageWidth), static_cast<double>(stageHeight)}.contains(point))
        return nullptr;
    DisplayObject* hit = Sprite::hitTest(point);
    return hit ? hit : this;
}

} // namespace display
