#include "platform/base/Turns.h"

#include <gmock/gmock.h>

#include <map>

namespace base {
namespace {

using namespace std::chrono_literals;
using Time = Turns<std::string>::Time;

constexpr double QUANTUM = 10;

/// Turns whose items are their owners' names and numbers, each taken as one of service, on the test's clock.
struct TakingTurns : testing::Test {
    Turns<std::string> turns{QUANTUM};
    Time now{0};
    std::map<std::string, int> pushed;

    Turns<std::string>::Handle push(const std::string& owner, int count = 1) {
        Turns<std::string>::Handle handle{};
        for (; count > 0; --count)
            handle = turns.push(owner, owner + std::to_string(pushed[owner]++));
        return handle;
    }

    /// One item at a time, as one client that waits for each answer.
    void alone(const std::string& owner, int rounds) {
        for (; rounds > 0; --rounds) {
            push(owner);
            take(1);
        }
    }

    std::vector<std::string> take(int count) {
        std::vector<std::string> taken;
        for (; count > 0 && !turns.empty(); --count) {
            taken.push_back(turns.pop(1, now));
            now += 10ms;
        }
        return taken;
    }
};

TEST_F(TakingTurns, ANewcomerGoesBeforeTheNextItemOfEachBusyOwner) {
    push("espresso", 4);
    push("latte", 4);
    push("mocha", 4);
    // Those that have had as much take turns.
    EXPECT_THAT(take(6), testing::ElementsAre("espresso0", "latte0", "mocha0", "espresso1", "latte1", "mocha1"));
    push("newcomer", 2);
    // Until it has had as much as the others, its items keep coming first.
    EXPECT_THAT(take(3), testing::ElementsAre("newcomer0", "newcomer1", "espresso2"));

    // Erasing by handle keeps the order of what is left, and of the others. What was had later counts for a little
    // more, since it has faded less.
    const auto erased = push("newcomer");
    push("newcomer");
    turns.erase(erased);
    EXPECT_THAT(take(4), testing::ElementsAre("latte2", "mocha2", "newcomer3", "espresso3"));
}

TEST_F(TakingTurns, WhatAnOwnerHadCountsAfterItsQueueEmptiesAndFadesWithTime) {
    // It is not new each time.
    alone("regular", 5);
    push("regular");
    push("newcomer");
    EXPECT_THAT(take(2), testing::ElementsAre("newcomer0", "regular5"));

    // What was had two memories ago counts for e^2 times less than what is had now.
    turns.serve("earlier", 100, now);
    now += 2 * Turns<std::string>::MEMORY;
    turns.serve("lately", 20, now);
    push("lately");
    push("earlier");
    EXPECT_THAT(take(2), testing::ElementsAre("earlier0", "lately0"));
}

TEST_F(TakingTurns, SparseOwnersGoFirstUntilTheyHaveHadAQuantum) {
    alone("regular", 5);
    // Two at once, as two clients of one owner: busy, though it has had nothing yet, and it stays so.
    push("crowd", 2);
    push("regular");
    EXPECT_THAT(take(3), testing::ElementsAre("regular5", "crowd0", "crowd1"));
    push("crowd");
    push("regular");
    EXPECT_THAT(take(2), testing::ElementsAre("regular6", "crowd2"));

    // Past its quantum the regular is busy too, and the crowd has had less.
    alone("regular", 5);
    push("regular");
    push("crowd");
    EXPECT_THAT(take(2), testing::ElementsAre("crowd3", "regular12"));
}

TEST_F(TakingTurns, TheOrderHoldsOverDays) {
    // Unscaled, what is served now would be counted far past what a double holds.
    for (int minute = 0; minute < 3 * 24 * 60; ++minute) {
        turns.serve("heavy", 100, now);
        turns.serve("light", 10, now);
        now += 1min;
    }
    push("heavy");
    push("light");
    push("newcomer");
    EXPECT_THAT(take(3), testing::ElementsAre("newcomer0", "light0", "heavy0"));
}

} // namespace
} // namespace base
