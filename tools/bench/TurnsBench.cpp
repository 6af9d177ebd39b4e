// What one turn costs the server's threads, with so many owners waiting: a push and a pop, each a few steps of the
// logarithm of the number of owners. The owners are groups of 64 networks each, as many addresses of few networks are.

#include "platform/base/Turns.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int GROUPS_PER_NETWORK = 64;

void turnWithOwnersWaiting(benchmark::State& state) {
    const auto owners = static_cast<int>(state.range(0));
    base::Turns<int> turns(100);
    std::vector<base::TurnOwner> names;
    for (int owner = 0; owner < owners; ++owner) {
        names.push_back({"network" + std::to_string(owner / GROUPS_PER_NETWORK), "group" + std::to_string(owner)});
        turns.push(names.back(), owner);
    }
    for ([[maybe_unused]] auto iteration : state) {
        // The owner whose item it was sends its next.
        const int owner = turns.pop(1);
        turns.push(names[static_cast<std::size_t>(owner)], owner);
    }
}
BENCHMARK(turnWithOwnersWaiting)->RangeMultiplier(16)->Range(16, 65'536);

} // namespace
