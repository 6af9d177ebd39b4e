#include "platform/base/Turns.h"

#include <gmock/gmock.h>

#include <map>

namespace base {
namespace {

using testing::ElementsAre;

constexpr double QUANTUM = 10;
constexpr const char* CAFE = "cafe";

/// Turns whose items are their owners' names and numbers, each taken as one of service, unless a test serves them
/// itself. Owners belong to the party "cafe" unless they are named with their party.
struct TakingTurns : testing::Test {
    Turns<std::string> turns{QUANTUM};
    std::map<std::string, int> pushed;

    Turns<std::string>::Handle push(const std::string& owner, int count = 1, const std::string& party = CAFE) {
        Turns<std::string>::Handle handle{};
        for (; count > 0; --count)
            handle = turns.push({party, owner}, owner + std::to_string(pushed[owner]++));
        return handle;
    }

    std::vector<std::string> take(int count) {
        std::vector<std::string> taken;
        for (; count > 0 && !turns.empty(); --count)
            taken.push_back(turns.pop(1));
        return taken;
    }

    /// One item at a time, as one client that waits for each answer, while nobody else waits.
    void alone(const std::string& owner, int rounds) {
        for (; rounds > 0; --rounds) {
            push(owner);
            EXPECT_THAT(take(1), ElementsAre(owner + std::to_string(pushed[owner] - 1)));
        }
    }
};

TEST_F(TakingTurns, ANewcomerGoesFirstAndThenTakesTurnsWithTheBusy) {
    push("espresso", 4);
    push("latte", 4);
    push("mocha", 4);
    // Those that have had as much take turns.
    EXPECT_THAT(take(6), ElementsAre("espresso0", "latte0", "mocha0", "espresso1", "latte1", "mocha1"));
    // Busy at once, since it holds two, but from where the others stand rather than from the start.
    push("newcomer", 2);
    EXPECT_THAT(take(3), ElementsAre("newcomer0", "espresso2", "latte2"));

    // Erasing by handle keeps the order of what is left, and of the others.
    const auto erased = push("newcomer");
    push("newcomer");
    turns.erase(erased);
    EXPECT_THAT(take(6), ElementsAre("mocha2", "newcomer1", "espresso3", "latte3", "mocha3", "newcomer3"));
}

TEST_F(TakingTurns, WhatAnOwnerHadAloneCostsItNothingOnceOthersWait) {
    // A long while alone, on a thread of its own: far more than a quantum, at two items at once.
    for (int round = 0; round < 50; ++round) {
        push("household", 2);
        turns.pop();
        turns.pop();
        turns.serve({CAFE, "household"}, 5);
        turns.serve({CAFE, "household"}, 5);
    }
    for (const char* stranger : {"s1", "s2", "s3", "s4", "s5"})
        push(stranger, 3);
    EXPECT_THAT(take(2), ElementsAre("s10", "s20"));
    // Its next item goes right after the one under way, as a newcomer's does.
    push("household");
    EXPECT_THAT(take(2), ElementsAre("household100", "s30"));
}

TEST_F(TakingTurns, AnOwnerThatComesBackWithManyItemsTakesTurnsWithTheBusyAndDoesNotRunAhead) {
    push("espresso", 20);
    push("latte", 20);
    EXPECT_THAT(take(2), ElementsAre("espresso0", "latte0"));
    // Away for a long while, and then back with a crowd: it has no credit from its absence.
    alone("regular", 1);
    EXPECT_THAT(take(30).size(), 30);
    push("regular", 6);
    EXPECT_THAT(take(6), ElementsAre("espresso16", "latte16", "regular1", "espresso17", "latte17", "regular2"));
}

TEST_F(TakingTurns, SparseOwnersGoFirstButHoldUpTheBusyForAQuantumAtMost) {
    push("crowd", 40);
    EXPECT_THAT(take(1), ElementsAre("crowd0"));
    // However many they are, each sending its next item as soon as the last is taken.
    for (int owner = 0; owner < 30; ++owner)
        push("sparse" + std::to_string(owner));
    std::vector<std::string> taken;
    for (int round = 0; round < 2 * (QUANTUM + 1); ++round) {
        taken.push_back(take(1).at(0));
        if (taken.back().starts_with("sparse"))
            push(taken.back().substr(0, taken.back().size() - 1));
    }
    EXPECT_EQ(taken[QUANTUM], "crowd1");
    EXPECT_EQ(taken[2 * QUANTUM + 1], "crowd2");
    EXPECT_EQ(std::ranges::count_if(taken, [](const std::string& item) { return item.starts_with("crowd"); }), 2);
}

TEST_F(TakingTurns, ANewcomerGoesAfterSparseOwnersThatHaveHadLessThanTheirShareAndBeforeTheRest) {
    // Each sends its next item as soon as the last is taken, and all are sparse.
    const std::string owners = "abcdefghij";
    for (const char owner : owners)
        push(std::string(1, owner));
    // Two rounds and a half.
    for (int count = 0; count < 25; ++count)
        push(take(1).at(0).substr(0, 1));
    push("newcomer");
    EXPECT_THAT(take(7), ElementsAre("f2", "g2", "h2", "i2", "j2", "newcomer0", "a3"));
}

TEST_F(TakingTurns, ManyNewOwnersOfOnePartyDoNotGoBeforeANewcomerOfAnother) {
    // A network that shows a never-seen address for each item.
    for (int address = 0; address < 100; ++address)
        push("stranger" + std::to_string(address), 1, "far");
    EXPECT_THAT(take(2), ElementsAre("stranger00", "stranger10"));
    push("newcomer", 1, "near");
    EXPECT_THAT(take(2), ElementsAre("newcomer0", "stranger20"));

    // Within a party, its owners take turns by the same rule.
    push("newcomer", 3, "near");
    push("neighbour", 1, "near");
    EXPECT_THAT(take(3), ElementsAre("stranger30", "neighbour0", "stranger40"));
}

TEST_F(TakingTurns, NeverSeenOwnersThatKeepComingAreForgottenInTime) {
    constexpr int ITEMS = 100'000;
    constexpr std::size_t WAITING = 4;
    Turns<int> many(QUANTUM);
    std::vector<TurnOwner> names;
    for (int item = 0; item < ITEMS; ++item)
        names.push_back({"far", "stranger" + std::to_string(item)});
    for (std::size_t item = 0; item < WAITING; ++item)
        many.push(names[item], static_cast<int>(item));
    std::size_t most = 0;
    for (std::size_t next = WAITING; next < ITEMS; ++next) {
        const int taken = many.pop();
        many.push(names[next], static_cast<int>(next));
        many.serve(names[static_cast<std::size_t>(taken)], 1);
        most = std::max(most, many.remembered());
    }
    EXPECT_LT(most, 4 * WAITING);
}

TEST_F(TakingTurns, AnOwnerThatHoldsNothingIsForgottenOnceOthersHaveHadAsMuch) {
    push("espresso", 30);
    push("latte", 2);
    // Busy, since it held two at once.
    EXPECT_THAT(take(4), ElementsAre("espresso0", "latte0", "espresso1", "latte1"));
    EXPECT_THAT(take(3).size(), 3);
    // Had no more than the other by now, it is a newcomer again, and sparse.
    push("espresso");
    push("latte");
    EXPECT_THAT(take(2), ElementsAre("latte2", "espresso5"));
}

} // namespace
} // namespace base
