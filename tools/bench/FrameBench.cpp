// What a frame of the largest level costs, up to its draw list.

#include "game/Events.h"
#include "tests/allocations/Allocations.h"
#include "tools/autoplay/Player.h"
#include "tools/bench/Measuring.h"
#include "tools/drive/Harness.h"
#include "tools/rig/Subprocess.h"

namespace bench {
namespace {

constexpr int GAMES = 20;

/// Plays the largest level, builds the draw list of every frame, and keeps what each frame cost.
class MeasuredGame : public drive::Harness {
public:
    explicit MeasuredGame(std::uint64_t seed) : Harness({.seed = seed}) {
        saveRunBeforeLargestLevel(*services.storage);
        wait(500);
        tap("Button_Resume_Lg");
        cells = static_cast<int>(bot::waitForBoard(*this).value().area.cells().size());
        frameMillis.clear();
        mostDrawCalls = 0;
    }

    int cells = 0;
    std::vector<double> frameMillis;
    std::size_t mostDrawCalls = 0;
    std::size_t lastAllocations = 0;

protected:
    void step(std::int64_t micros) override {
        const std::size_t allocationsBefore = allocations::count();
        const Stopwatch stopwatch;
        Harness::step(micros);
        display.updateDrawList();
        const double millis = stopwatch.millis();
        lastAllocations = allocations::count() - allocationsBefore;
        frameMillis.push_back(millis);
        mostDrawCalls = std::max(mostDrawCalls, display.drawList().batches.size());
    }
};

struct Cascades {
    int cells;
    double median;
    double p99;
    std::size_t drawCalls;
};

/// Without time to think, every frame is one of a swap or a cascade.
Cascades playWithoutThinking(std::uint64_t seed) {
    MeasuredGame game(seed);
    base::RandomSequence choices(seed);
    bot::playLevel(game, choices);
    return {game.cells, percentile(game.frameMillis, 50), percentile(game.frameMillis, 99), game.mostDrawCalls};
}

void frameInACascade(benchmark::State& state) {
    std::vector<Cascades> games;
    for ([[maybe_unused]] auto iteration : state)
        for (int seed = 1; seed <= GAMES; ++seed)
            games.push_back(drive::inSubprocess([&] { return playWithoutThinking(seed); }));

    const auto worst = [&](auto Cascades::*figure) {
        return static_cast<double>(std::ranges::max(games, {}, figure).*figure);
    };
    state.counters["cells"] = worst(&Cascades::cells);
    state.counters["worst_median_ms"] = worst(&Cascades::median);
    state.counters["worst_p99_ms"] = worst(&Cascades::p99);
    state.counters["most_draw_calls"] = worst(&Cascades::drawCalls);
}
BENCHMARK(frameInACascade)->Apply(once);

struct QuietFrames {
    int frames = 0;
    std::size_t allocations = 0;
};

/// Counts over the frames in which no text changes, no sound starts and no coffee is drained.
QuietFrames watchTheCharacter() {
    MeasuredGame game(1);
    const auto texts = [&] {
        std::string all;
        for (const display::SceneItem& item : game.scene())
            if (item.caption.kind == display::Caption::Kind::Text)
                all += item.caption.value;
        return all;
    };
    bool drained = false;
    game.display.stage().addEventListener(game::events::PENALIZE, &game.display.stage(), [&] { drained = true; });
    game.wait(3000);
    game.takeSounds();

    QuietFrames quiet;
    for (int frame = 0; frame < 300; ++frame) {
        const std::string before = texts();
        game.wait(static_cast<double>(game.display.microsToNextFrame()) / 1000);
        if (game.takeSounds().empty() && !std::exchange(drained, false) && texts() == before)
            quiet = {quiet.frames + 1, quiet.allocations + game.lastAllocations};
    }
    return quiet;
}

void frameOfTheCharacterAlone(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const QuietFrames quiet = drive::inSubprocess(watchTheCharacter);
        state.counters["frames"] = quiet.frames;
        state.counters["allocations"] = static_cast<double>(quiet.allocations);
    }
}
BENCHMARK(frameOfTheCharacterAlone)->Apply(once);

} // namespace
} // namespace bench
