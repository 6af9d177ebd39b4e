/*
 * Plays the application at random and throws when a rule is broken. run() repeats a cycle of
 * waiting, observing and acting on one whim, whose odds depend on the place in sight. observe()
 * refreshes _sight, which the whims read, and makes the checks common to all places. Time is
 * counted in frames by the rig's step hook, which also lets the server answer, so both go on
 * inside any wait.
 */
#include "tools/monkey/Monkey.h"

#include "game/board/TileBox2.h"
#include "platform/base/Log.h"
#include "tools/autoplay/Swaps.h"

#include <fmt/core.h>
#include <sys/time.h>

#include <array>

namespace monkey {
namespace {

/// The longest that the stage may offer nothing to touch; the video takes five seconds.
constexpr int WAY_ON_SECONDS = 15;
/// The longest that a cascade, an answer or the way home from anywhere may take.
constexpr int PATIENCE_SECONDS = 180;
/// The processor time after which one whim counts as an endless loop.
constexpr int HANG_SECONDS = 120;
constexpr int FRAMES_PER_PICTURE = 97;
constexpr double GLANCE_MILLIS = 300;

/// The buttons that lead toward the home screen.
constexpr auto WAYS_OUT = std::to_array<std::string_view>({"back", "ok", "Button_Menu", "Button_Skip"});

/// Those that lead further in, which chance alone would press too seldom. The share buttons have no label.
constexpr auto WAYS_IN = std::to_array<std::string_view>({
    "Button_Resume_Lg",
    "Button_Levels",
    "Button_Scores",
    "Button_SubmitScore",
    "Button_Retry",
    "powerup-shuffle",
    "powerup-drag",
    "snap",
    "post",
    "row",
    "",
});

// Mute buttons and icons do not count: a stage that offers nothing else is as good as empty to
// observe().
bool isWayOn(const Target& target) {
    return !target.name.ends_with("-icon") && !target.name.starts_with("btn_mute");
}

void require(bool holds, const char* complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

// The virtual timer counts processor time spent in the process's own code, so sleeping does not
// use it up. It fires once, with a signal that ends the process unless handled; zero seconds
// disarm it.
void restartHangTimer(int seconds) {
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

} // namespace

// A counter added to Tally has to be added here as well, or it is lost when the lives of a career
// are summed up.
Tally& Tally::operator+=(const Tally& other) {
    frames += other.frames;
    starts += other.starts;
    serverStops += other.serverStops;
    boardsChecked += other.boardsChecked;
    std::ranges::transform(visits, other.visits, visits.begin(), std::plus());
    return *this;
}

Monkey::Monkey(drive::Rig& rig, testserver::TestServer& server, Progress& progress, std::uint64_t seed)
    : _rig(rig), _server(server), _progress(progress), _chance(seed) {
    // The hook holds this object's address, which is why the destructor takes it away again.
    _rig.onStep = [this] {
        // A wait may end within a frame; only the steps that begin one count.
        if (_rig.display.microsToNextFrame() < 1'000'000 / display::Display::FRAMES_PER_SECOND)
            return;
        // With _framesPerAnswer at 150, the server gets a step on one frame in 150, which makes it
        // slow without stopping it.
        if (++_tally.frames % _framesPerAnswer == 0)
            _server.step();
        if (_tally.frames % FRAMES_PER_PICTURE == 0)
            _rig.display.updateDrawList();
    };
}

// The rig is only borrowed and may step again after this, and a timer left running would hit
// whatever the process does next.
Monkey::~Monkey() {
    _rig.onStep = nullptr;
    restartHangTimer(0);
}

Tally Monkey::run(std::int64_t frames) {
    try {
        while (_tally.frames < frames) {
            // Started afresh for each round, so it limits a single whim and not the whole run.
            restartHangTimer(HANG_SECONDS);
            _rig.wait(_chance.below(500));
            // Has to follow the wait and precede the choice: both the odds and the whim itself go
            // by _sight.
            observe();
            const Whim& whim = chooseWhim();
            base::trace("[monkey] frame ", _tally.frames, ", ", PLACE_NAMES[int(_sight.place)], ": ", whim.name);
            (this->*whim.act)();
            _rig.takeSounds();
        }
        _progress.check();
    } catch (const std::exception& error) {
        // Adds the frame and the last place seen to the bare complaint.
        throw std::runtime_error(
            fmt::format("frame {}, {}: {}", _tally.frames, PLACE_NAMES[int(_sight.place)], error.what()));
    }
    return _tally;
}

const Monkey::Whim& Monkey::chooseWhim() {
    // Each column adds up to 100.
    static constexpr auto WHIMS = std::to_array<Whim>({
        {"play a few moves", &Monkey::playMoves, 32, 0, 0},
        {"press something", &Monkey::pressSomething, 11, 12, 60},
        {"hold something, or let go", &Monkey::holdSomething, 10, 5, 13},
        {"fumble", &Monkey::fumble, 30, 25, 15},
        {"sign in", &Monkey::signIn, 0, 45, 0},
        {"idle", &Monkey::idle, 14, 2, 3},
        {"upset the server", &Monkey::upsetServer, 2, 5, 4},
        {"wait for answers", &Monkey::awaitAnswers, 0, 5, 4},
        {"find the way home", &Monkey::findWayHome, 1, 1, 1},
    });
    const bool isOnForm = _sight.place == Place::Login || _sight.place == Place::Signup;
    const auto weight = _sight.place == Place::Level ? &Whim::inLevel : isOnForm ? &Whim::onForm : &Whim::elsewhere;
    int roll = _chance.below(100);
    // Takes the weights off the roll until it drops below zero. In a level, a roll of 45 becomes
    // 13, then 2, then -8, which picks the third whim. A weight of 0 cannot be picked, and a
    // column short of 100 would let the search run off the end.
    return *std::ranges::find_if(WHIMS, [&](const Whim& whim) { return (roll -= whim.*weight) < 0; });
}

void Monkey::playMoves() {
    for (int moves = 1 + _chance.below(20); moves > 0; --moves) {
        const std::optional<bot::BoardView> board = awaitBoard();
        // No board means that the level is over, and no swap that there is nothing to play; both
        // end the whim.
        const std::optional<bot::Swap> swap = board ? bot::chooseSwap(*board, _chance) : std::nullopt;
        if (!swap)
            return;
        _rig.down(board->centerOf(swap->from));
        _rig.move(board->centerOf(swap->to));
        // One drag in twelve is interrupted before the finger lifts, so other input meets a tile
        // in mid-swap.
        if (_chance.below(12) == 0) {
            _rig.wait(_chance.below(400));
            pressSomething();
            _rig.wait(_chance.below(_chance.below(2) == 0 ? 400 : 8000));
        }
        _rig.up(board->centerOf(swap->to));
        // The last move's cascade is left for the next whim to disturb.
        if (moves > 1)
            _rig.wait(1000 + _chance.below(2500));
    }
}

void Monkey::pressSomething() {
    if (_sight.targets.empty())
        return;
    // The pointers here lead into _sight.targets and hold because nothing below calls observe().
    const Target* target = &_hands.pick(_sight.targets);
    for (int tries = 0; tries < 6; ++tries)
        if (const Target* wayIn = _sight.find(_hands.pick(WAYS_IN)))
            target = wayIn;
    // The ways out are on every screen, and would keep it from ever getting far.
    for (int tries = 0; tries < 2 && std::ranges::count(WAYS_OUT, target->name) > 0; ++tries)
        target = &_hands.pick(_sight.targets);
    base::trace("[monkey] press ", target->name);
    _hands.tap(target->at);
    // Further taps go to the same spot, even if the first has already changed the screen. The
    // pauses are 0, 40 or 80 milliseconds.
    while (_chance.below(6) == 0) {
        _rig.wait(_chance.below(3) * 40);
        _hands.tap(target->at);
    }
}

// Works as a toggle: a finger that is held is let go, and only if there was none does one go down.
void Monkey::holdSomething() {
    if (!_hands.letGo() && !_sight.targets.empty())
        _hands.hold(_hands.pick(_sight.targets).at);
}

void Monkey::fumble() {
    for (int count = 1 + _chance.below(30); count > 0; --count)
        _hands.fumble(_sight);
}

void Monkey::signIn() {
    const bool isSignup = _sight.place == Place::Signup;
    // New names come from a pool of eight, so a sign-up sooner or later meets a name that is
    // taken.
    const std::string name = !isSignup && _chance.below(3) > 0 ? REGULAR : fmt::format("monkey{}", _chance.below(8));
    const auto fields = std::to_array<std::pair<const char*, std::string>>({
        {"Username", name},
        {"Password", _chance.below(5) > 0 ? PASSWORD : "long-black-3"},
        {"Email Address", name + "@example.com"},
    });
    for (const auto& [prompt, text] : fields) {
        // A field that is not on the form, such as the address at login, is not found and gets
        // skipped.
        if (press(prompt)) {
            // Selects what an earlier try left behind, so that the typing replaces it.
            _rig.display.pressKey({display::Key::SelectAll});
            _rig.type(text);
        }
    }
    press(isSignup ? "sign up" : "login");
}

void Monkey::idle() {
    // Now and then for long enough to lose a level.
    _rig.wait(_chance.below(_sight.place == Place::Level && _chance.below(2) == 0 ? 120'000 : 10'000));
}

void Monkey::upsetServer() {
    constexpr auto FRAMES_PER_ANSWER = std::to_array<int>({1, 1, 1, 10, 150});
    _framesPerAnswer = _hands.pick(FRAMES_PER_ANSWER);
    // A roll of 0 stops the server and leaves it down until a later whim, 1 restarts it, and 2 to
    // 5 only start it, whether or not it was running.
    const int roll = _chance.below(6);
    if (roll < 2) {
        _server.stop();
        ++_tally.serverStops;
    }
    if (roll > 0)
        _server.start();
}

void Monkey::awaitAnswers() {
    const std::int64_t start = _tally.frames;
    for (; _rig.shows("connecting") || _rig.shows("loading"); _rig.wait(GLANCE_MILLIS), observe())
        require(secondsSince(start) < PATIENCE_SECONDS, "the overlay waits for an answer that never comes");
}

void Monkey::findWayHome() {
    // A button that is held answers no other finger.
    _hands.letGo();
    _hands.liftAll();
    const std::int64_t start = _tally.frames;
    for (observe(); _sight.place != Place::Home; observe()) {
        require(secondsSince(start) < PATIENCE_SECONDS, "no way leads home");
        // any_of() ends at the first button found, so the order of WAYS_OUT is a ranking and one
        // round presses one button at most.
        std::ignore = std::ranges::any_of(WAYS_OUT, [this](std::string_view name) { return press(name); });
        _rig.wait(GLANCE_MILLIS);
    }
}

void Monkey::observe() {
    const Place before = _sight.place;
    _sight = look(_rig.display);
    // Counts arrivals, not looks: staying in a place adds nothing.
    if (_sight.place != before)
        ++_tally.visits[int(_sight.place)];
    // _stuckSince keeps the first frame without a way on, and a single look that finds one clears
    // it.
    if (std::ranges::any_of(_sight.targets, isWayOn))
        _stuckSince.reset();
    else if (!_stuckSince)
        _stuckSince = _tally.frames;
    require(!_stuckSince || secondsSince(*_stuckSince) < WAY_ON_SECONDS, "the stage offers no way on");
    _progress.check();
}

// Waits for a board at rest, checks it and returns it, or nothing once the place is no longer a
// level. Fingers are lifted first, but one put down by hold() stays.
std::optional<bot::BoardView> Monkey::awaitBoard() {
    _hands.liftAll();
    const std::int64_t start = _tally.frames;
    for (observe(); _sight.place == Place::Level; observe()) {
        if (_sight.board->acceptsInput()) {
            std::optional<bot::BoardView> board = bot::readBoard(display::listScene(*_sight.board));
            require(board && board->isWhole(), "the resting board is not whole");
            require(board->isSettled(), "a run is left on the resting board");
            ++_tally.boardsChecked;
            return board;
        }
        require(secondsSince(start) < PATIENCE_SECONDS, "the board neither takes input nor ends its level");
        // The end of the last level takes the board away.
        const base::Lifetime alive = _sight.board->presence();
        // The order of the test matters: once the board is gone, the first half is true and the
        // board is not touched. After at most three seconds the loop looks again.
        std::ignore = _rig.waitUntil([&] { return !alive || _sight.board->acceptsInput(); }, 10 * GLANCE_MILLIS);
    }
    return std::nullopt;
}

bool Monkey::press(std::string_view name) {
    const Target* target = _sight.find(name);
    if (target)
        _hands.tap(target->at);
    return target != nullptr;
}

// Counts simulated time in whole seconds, rounded down, so the speed of the machine does not
// affect the limits.
std::int64_t Monkey::secondsSince(std::int64_t frame) const {
    return (_tally.frames - frame) / display::Display::FRAMES_PER_SECOND;
}

} // namespace monkey
