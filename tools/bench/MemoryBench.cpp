// Whether memory stays flat: the bytes in use on the heap, early and late in a long session.

#include "tests/testserver/Samples.h"
#include "tests/testserver/ServerProcess.h"
#include "tests/testserver/TestServer.h"
#include "tools/autoplay/Player.h"
#include "tools/bench/Measuring.h"
#include "tools/drive/Harness.h"
#include "tools/rig/Subprocess.h"

#include <malloc.h>

#include <array>

namespace bench {
namespace {

constexpr int OPENINGS = 200;
/// By then all that is loaded or made on first use is there.
constexpr int WARM_OPENINGS = 10;
constexpr int SCORES = 20;
constexpr const char* SCORER = "barista";

/// Draws its pictures, so that whatever drawing keeps is counted.
class WeighedGame : public drive::Harness {
public:
    using Harness::Harness;

    void await(std::string_view caption) {
        if (!waitFor(caption, 600'000))
            throw std::runtime_error("never saw " + std::string(caption));
    }

    /// Once it has slid in.
    void press(std::string_view caption) {
        await(caption);
        wait(600);
        tap(caption);
    }

    double heapBytes() {
        takeSounds();
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    }

protected:
    void step(std::int64_t micros) override {
        Harness::step(micros);
        display.updateDrawList();
    }
};

struct Heap {
    double early = 0;
    double late = 0;
};

/// At the start of the second level and of the last.
Heap playRun(WeighedGame& game, base::RandomSequence& choices) {
    Heap heap;
    game.press("Button_Start");
    bot::Verdict verdict = bot::Verdict::Lost;
    while (verdict != bot::Verdict::RunWon) {
        bot::waitForLevel(game);
        heap.late = game.heapBytes();
        if (verdict == bot::Verdict::Won && heap.early == 0)
            heap.early = heap.late;
        bot::playLevel(game, choices);
        verdict = bot::leaveLevel(game);
    }
    game.press("Button_Menu");
    return heap;
}

/// Within a run the pools grow to what its largest board needs. From one run to the next nothing may grow.
void heapOverAllLevels(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto [first, second, third] = drive::inSubprocess([] {
            WeighedGame game;
            base::RandomSequence choices(1);
            return std::array{playRun(game, choices), playRun(game, choices), playRun(game, choices)};
        });
        state.counters["level_2_bytes"] = first.early;
        state.counters["level_72_bytes"] = first.late;
        state.counters["growth_per_run_bytes"] = third.early - second.early;
    }
}
BENCHMARK(heapOverAllLevels)->Apply(once);

/// The server is a process of its own, so that its heap does not count.
Heap openTheOverlayOverAndOver() {
    testserver::TestServer data;
    data.stop();
    data.addUser(SCORER, "");
    const display::Bitmap photo = testserver::samples::photo();
    for (int points = 1; points <= SCORES; ++points)
        data.addScore(SCORER, points, &photo);
    const auto server = testserver::ServerProcess::serving(data.dataFolder());

    WeighedGame game({.server = server.address()});
    game.onStep = [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); };
    Heap heap;
    for (int opening = 1; opening <= OPENINGS; ++opening) {
        game.press("Button_Scores");
        if (opening == 1)
            game.press("ok");
        game.await(SCORER);
        game.press("back");
        (opening <= WARM_OPENINGS ? heap.early : heap.late) = game.heapBytes();
    }
    return heap;
}

void heapOverOpeningsOfTheOverlay(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Heap heap = drive::inSubprocess(openTheOverlayOverAndOver);
        state.counters["early_bytes"] = heap.early;
        state.counters["growth_bytes"] = heap.late - heap.early;
    }
}
BENCHMARK(heapOverOpeningsOfTheOverlay)->Apply(once);

} // namespace
} // namespace bench
