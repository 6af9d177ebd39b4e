#pragma once

#include "platform/display/Input.h"

#include <any>
#include <string_view>

namespace display {

class EventDispatcher;

namespace events {
/// On an object that has got a parent; bubbles.
inline constexpr std::string_view ADDED = "added";
/// On an object and everything in it, parents first.
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
/// The same, once the object has left.
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
/// Thirty times a second, on objects that are on the stage. The display cannot rest while anybody listens.
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
/// On the touched object; bubbles. See Event::touch().
inline constexpr std::string_view TOUCH = "touch";
/// On the object under the pointer; bubbles. Data: double, the notches turned, positive away from the player.
inline constexpr std::string_view WHEEL = "wheel";
/// On the object that has the focus; bubbles. Data: KeyPress.
inline constexpr std::string_view KEY = "key";
/// On the object that has the focus; bubbles. Data: std::string, the typed UTF-8.
inline constexpr std::string_view TEXT = "text";
inline constexpr std::string_view FOCUS_IN = "focusIn";
inline constexpr std::string_view FOCUS_OUT = "focusOut";
/// On a clip that has played to its end.
inline constexpr std::string_view COMPLETE = "complete";
/// On a button that was pressed and released inside; bubbles.
inline constexpr std::string_view TRIGGERED = "triggered";
/// On the stage, when the application comes to the front or leaves it.
inline constexpr std::string_view ACTIVATE = "activate";
inline constexpr std::string_view DEACTIVATE = "deactivate";
/// On the stage, when a GPU context has been made or made again.
inline constexpr std::string_view CONTEXT_CREATED = "contextCreated";
/// On the stage, when Display::pixelsPerPoint() has changed.
inline constexpr std::string_view RESIZE = "resize";
} // namespace events

/// Valid only while it is being handled.
struct Event {
    std::string_view type;
    std::any data;
    /// The sender.
    EventDispatcher* target = nullptr;
    /// The object whose listener is running.
    EventDispatcher* currentTarget = nullptr;
    /// Set it to keep the event from bubbling any further.
    bool stopped = false;

    /// None when there is no data, or data of another type.
    template <typename T>
    const T* dataAs() const {
        return std::any_cast<T>(&data);
    }

    /// The touch of an events::TOUCH, if it is on `object` or on something in it; else none.
    /// An object that a hovering pointer has left gets one more event, whose touch is no longer on it.
    const Touch* touch(const DisplayObject& object) const;
    /// The same, only in the given phase.
    const Touch* touch(const DisplayObject& object, TouchPhase phase) const;
};

} // namespace display
