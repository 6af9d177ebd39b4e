/*
 * Tells a listener whether an event's touch concerns a given object. The narrower touch() builds
 * on the wider one, which accepts a touch whose target is the object or lies inside it.
 */
#include "platform/display/Event.h"

#include "platform/display/DisplayObject.h"

namespace display {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

const Touch* Event::touch(const DisplayObject& object) const {
    const auto* found = dataAs<Touch>();
    return found && found->target && object.contains(*found->target) ? found : nullptr;
}

const Touch* Event::touch(const DisplayObject& object, TouchPhase phase) const {
    const Touch* found = touch(object);
    return found && found->phase == phase ? found : nullptr;
}

} // namespace display
