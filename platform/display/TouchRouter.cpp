/*
 * A finger stays with the object it came down on, wherever it moves, while hovering and the wheel
 * look for their target anew each time. Listeners may change the scene or call back into the
 * router, so fingers and hover are brought up to date before an event goes out.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/ReleaseScope.h"
#include "platform/display/Stage.h"

namespace display {

bool TouchRouter::Held::isOnStage() const {
    // The lifetime comes first: the pointer must not be followed once the target is gone.
    return targetAlive && touch.target->stage();
}

void TouchRouter::touch(int id, TouchPhase phase, Point position) {
    const ReleaseScope scope;
    if (phase == TouchPhase::Hover) {
        hover({id, phase, position, position, _stage.hitTest(position)});
        return;
    }
    if (phase == TouchPhase::Began) {
        // A finger cannot come down twice: its end has been lost on the way.
        if (const auto stale = _fingers.find(id); stale != _fingers.end())
            touch(id, TouchPhase::Ended, stale->second.touch.position);
        if (DisplayObject* target = _stage.hitTest(position))
            _fingers[id] = {{id, phase, position, position, target}, target->lifetime()};
    }

    // A finger that has just come down passes through here too. If it hit nothing it has no entry,
    // and its later moves end here as well.
    const auto finger = _fingers.find(id);
    if (finger == _fingers.end())
        return;
    Held& held = finger->second;
    held.touch = {id, phase, position, held.touch.position, held.touch.target};
    // A copy, because erasing the entry below leaves `held` dangling.
    const Touch current = held.touch;
    const bool isOnStage = held.isOnStage();
    if (phase == TouchPhase::Ended || !isOnStage)
        _fingers.erase(finger);
    if (isOnStage)
        current.target->dispatchBubbling(events::TOUCH, current);
}

void TouchRouter::leave() {
    const ReleaseScope scope;
    hover({});
}

void TouchRouter::hover(const Touch& touch) {
    const std::optional<Held> before = std::exchange(_hovered, std::nullopt);
    const Held now{touch, touch.target ? touch.target->lifetime() : base::Lifetime()};
    if (touch.target)
        _hovered = now;
    // The object that was hovered before gets the touch with its new target, which tells it that
    // the pointer has gone elsewhere. After leave() that target is null.
    if (before && before->touch.target != touch.target && before->isOnStage())
        before->touch.target->dispatchBubbling(events::TOUCH, touch);
    if (now.isOnStage())
        touch.target->dispatchBubbling(events::TOUCH, touch);
}

void TouchRouter::wheel(Point position, double notches) {
    if (DisplayObject* target = _stage.hitTest(position))
        target->dispatchBubbling(events::WHEEL, notches);
}

bool TouchRouter::wantsHandCursor(Point position) const {
    const DisplayObject* object = _stage.hitTest(position);
    while (object && !object->useHandCursor)
        object = object->parent();
    return object != nullptr;
}

} // namespace display
