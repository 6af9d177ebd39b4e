#pragma once

#include "tests/testserver/TestServer.h"
#include "tools/autoplay/BoardView.h"
#include "tools/monkey/Hands.h"
#include "tools/monkey/Progress.h"

namespace monkey {

/// An account that the server has from the start.
inline constexpr const char* REGULAR = "roaster";
inline constexpr const char* PASSWORD = "flat-white-2";

struct Tally {
    /// Stalls are not counted.
    std::int64_t frames = 0;
    std::int64_t starts = 0;
    std::int64_t serverStops = 0;
    std::int64_t boardsChecked = 0;
    /// How often each Place was come to.
    std::array<std::int64_t, PLACE_NAMES.size()> visits{};

    Tally& operator+=(const Tally& other);
    double hours() const { return static_cast<double>(frames) / display::Display::FRAMES_PER_SECOND / 3600; }
};

/// Uses the application from one start to its end, with just enough sense to get everywhere, and checks as it goes.
class Monkey {
public:
    Monkey(drive::Rig& rig, testserver::TestServer& server, Progress& progress, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// Stops wherever it is after about that many frames. Throws std::runtime_error when a check fails.
    Tally run(std::int64_t frames);

private:
    /// Something to do, and how likely it is in a level, on a sign-in form and elsewhere.
    struct Whim {
        std::string_view name;
        void (Monkey::*act)();
        int inLevel;
        int onForm;
        int elsewhere;
    };

    const Whim& chooseWhim();
    void playMoves();
    void pressSomething();
    void holdSomething();
    void fumble();
    void signIn();
    void idle();
    void upsetServer();
    void awaitAnswers();
    void findWayHome();

    /// Renews `_sight`, and checks that the stage offers a way on and that nothing saved has been lost.
    void observe();
    /// Lets go, and checks that the board comes to rest whole. None when the level ends or is covered first.
    std::optional<bot::BoardView> awaitBoard();
    bool press(std::string_view name);
    std::int64_t secondsSince(std::int64_t frame) const;

    drive::Rig& _rig;
    testserver::TestServer& _server;
    Progress& _progress;
    base::RandomSequence _chance;
    Hands _hands{_rig, _chance};

    Sight _sight;
    Tally _tally{.starts = 1};
    /// The frame since which no look has found a way on.
    std::optional<std::int64_t> _stuckSince;
    int _framesPerAnswer = 1;
};

} // namespace monkey
