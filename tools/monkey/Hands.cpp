/*
 * Turns random numbers into touches, keys, text, window events and waits on the rig. fumble()
 * picks one action, and aim() chooses between a target in sight and a point anywhere. Fingers 0 to
 * 2 keep their last position in _fingers between calls, so a later call can move or lift them,
 * while tap() and hold() use fingers outside that array.
 */
#include "tools/monkey/Hands.h"

namespace monkey {
namespace {

using namespace std::string_view_literals;
using display::Point;

// Both numbers lie beyond the indices of _fingers, so a tap or a hold does not clash with a
// fumbling finger.
constexpr int TAPPING_FINGER = 8;
constexpr int HOLDING_FINGER = 9;
/// How far beyond the stage a touch may land, and how far it moves at a time, in points.
constexpr double MARGIN = 20;
constexpr double STRIDE = 90;

// Some entries are not well-formed UTF-8. The sv suffix keeps the single NUL character, which a
// plain literal would turn into an empty string.
constexpr auto JUNK = std::to_array<std::string_view>({
    "a",        "Z9",      " ",       "\n",   "\t\r",    "\0"sv,     "é",
    "☕",        "😀",       "e\u0301", "שלום", "\xFF",    "\xE2\x82", "\xED\xA0\x80",
    "<b>&amp;", "</body>", "'; --",   "%s{}", "../../x", "a@b.co",   "Username",
});

} // namespace

void Hands::fumble(const Sight& sight) {
    // Read as a percentage: finger 0 gets 30, fingers 1 and 2 share 15. Rolls 61 to 79 type only
    // if something has the focus and otherwise fall through to a short wait.
    const int roll = _chance.below(100);
    if (roll < 45)
        useFinger(roll < 30 ? 0 : 1 + roll % 2, sight);
    else if (roll < 50)
        tap(aim(sight));
    else if (roll < 54)
        _rig.display.wheel(aim(sight), _chance.next() * 40 - 20);
    else if (roll < 57)
        _rig.display.touch(0, display::TouchPhase::Hover, aim(sight));
    else if (roll < 59)
        useWindow();
    else if (roll < 80 && (roll < 61 || _rig.display.stage().focus()))
        useKeyboard();
    else
        _rig.wait(_chance.below(roll < 98 ? 200 : 3000));
}

void Hands::liftAll() {
    for (int finger = 0; finger < std::ssize(_fingers); ++finger)
        lift(finger);
}

void Hands::tap(Point at) {
    _rig.down(at, TAPPING_FINGER);
    _rig.up(at, TAPPING_FINGER);
}

void Hands::hold(Point at) {
    _held = at;
    _rig.down(at, HOLDING_FINGER);
}

// Emptying _held as it is read makes a second call return false and send nothing.
bool Hands::letGo() {
    const std::optional<Point> at = std::exchange(_held, std::nullopt);
    if (at)
        _rig.up(*at, HOLDING_FINGER);
    return at.has_value();
}

Point Hands::aim(const Sight& sight) {
    // In a level, most of the targets end the play that is to be disturbed.
    if (!sight.targets.empty() && _chance.below(sight.place == Place::Level ? 12 : 2) == 0)
        return pick(sight.targets).at;
    // On a stage 1000 wide, x runs from -20 to 1020.
    const display::Stage& stage = _rig.display.stage();
    return {_chance.next() * (stage.stageWidth + 2 * MARGIN) - MARGIN,
            _chance.next() * (stage.stageHeight + 2 * MARGIN) - MARGIN};
}

void Hands::useFinger(int finger, const Sight& sight) {
    // A reference, so that a move below changes the stored position, from which the next move or
    // lift starts. It is not clamped, and a finger may wander off the stage.
    std::optional<Point>& at = _fingers[finger];
    if (!at) {
        at = aim(sight);
        _rig.down(*at, finger);
    } else if (_chance.below(3) > 0) {
        (_chance.below(2) == 0 ? at->x : at->y) += (_chance.next() * 2 - 1) * STRIDE;
        _rig.move(*at, finger);
    } else {
        lift(finger);
    }
}

void Hands::lift(int finger) {
    if (const std::optional<Point> at = std::exchange(_fingers[finger], std::nullopt))
        _rig.up(*at, finger);
}

void Hands::useKeyboard() {
    if (_chance.below(2) == 0) {
        // The range ends at Paste, so a key placed after it in the enumeration would not be drawn.
        const int key = _chance.below(static_cast<int>(display::Key::Paste) + 1);
        _rig.display.pressKey({static_cast<display::Key>(key), _chance.below(3) == 0, _chance.below(3) == 0});
        return;
    }
    std::string text;
    // One to four pieces as a rule, but one time in twenty up to 300.
    for (int pieces = 1 + _chance.below(_chance.below(20) == 0 ? 300 : 4); pieces > 0; --pieces)
        text += pick(JUNK);
    _rig.type(text);
}

void Hands::useWindow() {
    constexpr auto LONGEST_STALL_SECONDS = std::to_array<std::int64_t>({1, 10, 600, 86'400});
    display::Display& display = _rig.display;
    switch (_chance.below(5)) {
    case 0: display.stage().dispatch(display::events::DEACTIVATE); break;
    case 1: display.stage().dispatch(display::events::ACTIVATE); break;
    case 2: display.setViewportSize({320 + _chance.below(1700), 200 + _chance.below(1000)}); break;
    default: {
        const std::int64_t seconds = pick(LONGEST_STALL_SECONDS);
        // A random share of the chosen length, in microseconds. The 64-bit type of seconds
        // matters: a day comes to more than an int can hold.
        _rig.advance(seconds * _chance.below(1'000'000));
    }
    }
}

} // namespace monkey
