#pragma once

#include "platform/display/Geometry.h"

namespace display {

class DisplayObject;

/// Hover is a pointer that rests or moves without a press.
enum class TouchPhase { Hover, Began, Moved, Ended };

/// One finger, or the mouse. From its beginning to its end it belongs to the object on which it began.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// In stage points.
    Point position;
    Point previousPosition;
    DisplayObject* target = nullptr;

    Point locationIn(const DisplayObject& space) const;
};

/// The keys that edit text; the characters themselves arrive as events::TEXT.
enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Tab, SelectAll, Copy, Cut, Paste };

struct KeyPress {
    Key key = Key::Enter;
    bool shift = false;
    bool control = false;
};

} // namespace display
