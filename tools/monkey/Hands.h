#pragma once

#include "tools/monkey/Sight.h"
#include "tools/rig/Rig.h"

namespace monkey {

/// Input without sense: whatever fingers, a mouse, a keyboard and a window can do. Fingers stay down until they
/// happen to lift, whatever has become of the screen under them.
class Hands {
public:
    Hands(drive::Rig& rig, base::RandomSequence& chance) : _rig(rig), _chance(chance) {}

    /// One touch event, tap, key, piece of text, stall or short wait. Half of the touches aim at the targets.
    void fumble(const Sight& sight);
    void liftAll();
    /// With a finger of its own.
    void tap(display::Point at);
    /// With another, which stays down through liftAll(): until letGo(), which is false when it was not down.
    void hold(display::Point at);
    bool letGo();

    template <typename Range>
    const auto& pick(const Range& choices) {
        return choices[_chance.below(static_cast<int>(std::size(choices)))];
    }

private:
    display::Point aim(const Sight& sight);
    void useFinger(int finger, const Sight& sight);
    void lift(int finger);
    void useKeyboard();
    void useWindow();

    drive::Rig& _rig;
    base::RandomSequence& _chance;
    std::array<std::optional<display::Point>, 3> _fingers;
    std::optional<display::Point> _held;
};

} // namespace monkey
