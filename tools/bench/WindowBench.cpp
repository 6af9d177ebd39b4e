// The game in a real window, beside an empty one. These need a display; xvfb-run gives one.

#include "PerkwellMobile.h"
#include "platform/desktop/Host.h"
#include "platform/display/SceneListing.h"
#include "tools/bench/Measuring.h"
#include "tools/rig/Subprocess.h"
#include "tools/rig/TemporaryFolder.h"

#include <ctime>

namespace bench {
namespace {

constexpr int STARTS = 15;

bool hasDisplay(benchmark::State& state) {
    const bool found = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!found)
        state.SkipWithError("there is no display");
    return found;
}

void startUp(benchmark::State& state) {
    if (!hasDisplay(state))
        return;
    const drive::TemporaryFolder data;
    std::vector<double> bare;
    std::vector<double> splash;
    std::vector<double> home;
    for ([[maybe_unused]] auto iteration : state) {
        for (int start = 0; start < STARTS; ++start) {
            {
                const Stopwatch stopwatch;
                drive::Subprocess window("perkwell-bare-window", {});
                window.readUntil("first picture");
                bare.push_back(stopwatch.millis());
            }
            const Stopwatch stopwatch;
            drive::Subprocess game("perkwell", {"--verbose", "--data", data.path()});
            game.readUntil("first picture");
            splash.push_back(stopwatch.millis());
            game.readUntil("at rest");
            home.push_back(stopwatch.millis());
        }
    }
    const double bareMillis = state.counters["bare_ms"] = percentile(bare, 50);
    state.counters["splash_over_bare_ms"] = percentile(splash, 50) - bareMillis;
    state.counters["home_over_bare_ms"] = percentile(home, 50) - bareMillis;
}
BENCHMARK(startUp)->Apply(once);

struct Rest {
    double pictures;
    double percentOfACore;
};

struct Visit {
    Rest home;
    double levelMegabytes;
    Rest pause;
};

/// The application on the real host, as the game's own main() has it.
class WindowedGame {
public:
    WindowedGame() { saveRunBeforeLargestLevel(*services::Services::current().storage); }

    void run(double millis) {
        for (const Stopwatch stopwatch; stopwatch.millis() < millis;)
            _host.runOnce();
    }

    void tap(std::string_view caption) {
        display::Display& display = display::Display::current();
        for (const display::SceneItem& item : display::listScene(display.stage()))
            if (item.caption.value == caption)
                for (const auto phase : {display::TouchPhase::Began, display::TouchPhase::Ended})
                    display.touch(0, phase, item.bounds.center());
    }

    /// Gives fades time to end first.
    Rest measureRest() {
        run(3000);
        const std::int64_t picturesBefore = display::Display::current().picturesDrawn();
        const std::clock_t cpuBefore = std::clock();
        const Stopwatch stopwatch;
        run(5000);
        const double cpuMillis = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        return {static_cast<double>(display::Display::current().picturesDrawn() - picturesBefore),
                100 * cpuMillis / stopwatch.millis()};
    }

private:
    desktop::Host _host{"Perkwell", {}, desktop::Window::Mode::Windowed};
    game::PerkwellMobile _application;
};

Visit visitHomeLevelAndPause() {
    constexpr double DROP_IN_MILLIS = 18'000;
    WindowedGame game;
    Visit visit{.home = game.measureRest()};
    game.tap("Button_Resume_Lg");
    game.run(DROP_IN_MILLIS);
    visit.levelMegabytes = residentMegabytes("self");
    game.tap("Button_Pause");
    visit.pause = game.measureRest();
    return visit;
}

void memoryAndRest(benchmark::State& state) {
    if (!hasDisplay(state))
        return;
    for ([[maybe_unused]] auto iteration : state) {
        const Visit visit = drive::inSubprocess(visitHomeLevelAndPause);
        drive::Subprocess window("perkwell-bare-window", {});
        window.readUntil("first picture");
        const double bare = state.counters["bare_MB"] = residentMegabytes(std::to_string(window.id()));
        state.counters["level_over_bare_MB"] = visit.levelMegabytes - bare;
        state.counters["home_pictures"] = visit.home.pictures;
        state.counters["home_cpu_percent"] = visit.home.percentOfACore;
        state.counters["pause_pictures"] = visit.pause.pictures;
        state.counters["pause_cpu_percent"] = visit.pause.percentOfACore;
    }
}
BENCHMARK(memoryAndRest)->Apply(once);

} // namespace
} // namespace bench
