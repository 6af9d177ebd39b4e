#pragma once

#include "platform/base/Owner.h"
#include "platform/display/Input.h"

#include <map>
#include <optional>

namespace display {

class Stage;

/// Finds the object that a touch belongs to and sends it the touch's events.
/// A touch whose target has left the stage is dropped.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    /// Positions are in stage points. A move or an end of a finger that is not down does nothing.
    void touch(int id, TouchPhase phase, Point position);
    /// The hovering pointer has left the window.
    void leave();
    void wheel(Point position, double notches);

    /// Whether a pointer at that place is over something that asks for the hand cursor.
    bool wantsHandCursor(Point position) const;

private:
    struct Held {
        Touch touch;
        base::Lifetime targetAlive;

        bool isOnStage() const;
    };

    void hover(const Touch& touch);

    Stage& _stage;
    std::map<int, Held> _fingers;
    std::optional<Held> _hovered;
};

} // namespace display
