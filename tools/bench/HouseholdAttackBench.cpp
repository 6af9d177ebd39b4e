// Strangers who log in over and over while a household at 127.0.0.1 uses the server as households do, each case on a
// fresh server with its defaults. Each stranger binds an address on a /24 of its own, 127.2.N.1 for the Nth, makes an
// account of its own from there, and then logs in to it and out again without end on two connections: a hash for each
// login. The household's next new player, from 127.0.0.1, signs up, logs in, joins the room and posts a photo score; a
// wait of more than 60 s is given up and counts -1. The household's cases take about 6 minutes together when each
// new player is done within 5 s, and up to 12 when each waits the whole minute; the other two take under a minute
// each. They run with --benchmark_filter=serverUnderAttackOfStrangers.
//
// Targets, in the order of the benchmarks:
// - whatever the household did before the flood, its next new player is done within 5 s, beside 128 strangers unless
//   the row says otherwise. The rows: it did nothing; it made 8 accounts (a sign-up and a login each, 16 hashes), and
//   8 strangers came; it made 4 accounts; it made 8 and then waited a minute; the same, two minutes; it logged in and
//   out on one connection, alone, for 10 s; the same for 20 s;
// - the household logs in and out on two connections beside 128 strangers doing the same, for 30 s: its logins
//   answered are at most twice those of the mean stranger;
// - an owner, whose account was made from 127.0.0.1 and has logged in from there, sends a login five times while the
//   strangers hold the hashing, each from a new connection that it closes before the answer; once the strangers have
//   gone, it logs in from 127.0.0.1 with its password.
// Under each, the server stays up, resident memory grows by 256 MiB at most, and a player idle in the room from the
// start is still answered at the end.

#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

#include <algorithm>
#include <numeric>

namespace bench {
namespace {

using namespace testserver;

constexpr const char* HOUSEHOLD = "127.0.0.1";
constexpr int MANY = 128;
constexpr int LOOPS_EACH = 2;
constexpr auto LONG_WAIT = 60s;
constexpr auto SIDE_BY_SIDE_FOR = 30s;
/// So that the strangers hold the hashing before the owner comes.
constexpr auto HOLDING_FOR = 2s;
constexpr int GIVE_UPS = 5;
/// Past the second within which the server notices a client gone that it is not reading.
constexpr auto AFTER_THE_GIVE_UPS = 3s;
const std::string OWNER = "roaster";

/// Logins to the account and logouts in turn, one after each answer, counting the logins answered.
std::function<Bytes()> inAndOut(const std::string& name, std::shared_ptr<int> logins) {
    return [in = framed({samples::login(name)}), out = framed({net::LogoutRequest{}}), logins = std::move(logins),
            isIn = false]() mutable {
        isIn = !isIn;
        // A logout follows the login's answer.
        *logins += isIn ? 0 : 1;
        return isIn ? in : out;
    };
}

/// Connections from one address that log in to one account and out again, over and over, and come back when closed.
struct LoginLoops {
    LoginLoops(const Siege& siege, const std::string& from, const std::string& name, int connections)
        : crowd(siege.address(), connections,
                {.opening = framed({net::Hello{}}), .again = inAndOut(name, logins), .waitsForAnswers = true},
                Origins{from, 1}) {}

    std::shared_ptr<int> logins = std::make_shared<int>(0);
    Crowd crowd;
};

/// Strangers, each on a /24 of its own, who have made their accounts and log in and out on two connections each.
class Strangers {
public:
    /// Each signs up from its address, all at once, before its loops begin.
    Strangers(Siege& siege, int count) {
        std::vector<std::unique_ptr<Stranger>> signingUp;
        for (int index = 0; index < count; ++index) {
            signingUp.push_back(std::make_unique<Stranger>(siege.address(), addressOf(index), siege.turner()));
            signingUp.back()->send(samples::signup(nameOf(index)));
        }
        siege.gather(signingUp, 1, [this](std::size_t, const net::Reply& reply) {
            const auto* answer = std::get_if<net::ExtensionResponse>(&reply);
            _signedUp += answer && answer->parameters.get<std::string>("ReturnValue") == "SUCCESS" ? 1 : 0;
        });
        for (int index = 0; index < count; ++index)
            _loops.emplace_back(siege, addressOf(index), nameOf(index), LOOPS_EACH);
    }

    std::vector<Crowd*> crowds() {
        std::vector<Crowd*> crowds;
        for (LoginLoops& loops : _loops)
            crowds.push_back(&loops.crowd);
        return crowds;
    }
    void push() {
        for (LoginLoops& loops : _loops)
            loops.crowd.push();
    }
    /// Of each stranger so far.
    std::vector<int> logins() const {
        std::vector<int> logins;
        for (const LoginLoops& loops : _loops)
            logins.push_back(*loops.logins);
        return logins;
    }
    int signedUp() const { return _signedUp; }

private:
    static std::string addressOf(int index) { return "127.2." + std::to_string(index) + ".1"; }
    static std::string nameOf(int index) { return "stranger" + std::to_string(index); }

    std::list<LoginLoops> _loops;
    int _signedUp = 0;
};

/// What the household did before the strangers came, and how many came.
struct Before {
    /// Signed up and logged in to, one after the other.
    int accounts = 0;
    std::chrono::seconds waited{0};
    /// On one connection, to an account made for it.
    std::chrono::seconds loggingIn{0};
    int strangers = MANY;
};

void householdDoes(Siege& siege, const Before& before, benchmark::State& state) {
    for (int account = 1; account <= before.accounts; ++account)
        siege.player("household" + std::to_string(account));
    if (before.loggingIn > 0s) {
        siege.player("household");
        LoginLoops loops(siege, HOUSEHOLD, "household", 1);
        siege.attackWith([&loops] { loops.crowd.push(); });
        siege.keepUp(before.loggingIn);
        siege.attackWith(nullptr);
        state.counters["household_logins"] = *loops.logins;
    }
    siege.keepUp(before.waited);
}

void serverUnderAttackOfStrangersAfterTheHousehold(benchmark::State& state, const Before& before) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege((LOOPS_EACH + 1) * before.strangers);
        householdDoes(siege, before, state);
        Strangers strangers(siege, before.strangers);
        state.counters["strangers_signed_up"] = strangers.signedUp();
        newcomerAmid(state, siege, strangers.crowds(), LONG_WAIT);
        const std::vector<int> logins = strangers.logins();
        state.counters["stranger_logins"] = std::accumulate(logins.begin(), logins.end(), 0);
    }
}

void serverUnderAttackOfStrangersBesideTheHouseholdsLogins(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege((LOOPS_EACH + 1) * (MANY + 1));
        siege.player("household");
        Strangers strangers(siege, MANY);
        LoginLoops household(siege, HOUSEHOLD, "household", LOOPS_EACH);
        siege.attackWith([&] {
            strangers.push();
            household.crowd.push();
        });
        siege.keepUp(SIDE_BY_SIDE_FOR);
        siege.attackWith(nullptr);
        const std::vector<int> logins = strangers.logins();
        const double mean = std::accumulate(logins.begin(), logins.end(), 0.0) / static_cast<double>(logins.size());
        state.counters["household_logins"] = *household.logins;
        state.counters["stranger_logins_mean"] = mean;
        state.counters["stranger_logins_min"] = std::ranges::min(logins);
        state.counters["stranger_logins_max"] = std::ranges::max(logins);
        state.counters["household_to_mean_stranger"] = mean > 0 ? *household.logins / mean : -1;
        state.counters["household_closed"] = household.crowd.closed();
        siege.report(state);
    }
}

void serverUnderAttackOfStrangersWhileAnOwnerGivesUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege((LOOPS_EACH + 1) * MANY);
        siege.player(OWNER);
        auto strangers = std::make_optional<Strangers>(siege, MANY);
        siege.attackWith([&strangers] { strangers->push(); });
        siege.keepUp(HOLDING_FOR);
        int leftWaiting = 0;
        for (int giveUp = 0; giveUp < GIVE_UPS; ++giveUp) {
            Stranger client(siege.address(), HOUSEHOLD, siege.turner());
            client.send(samples::login(OWNER));
            leftWaiting += client.connection().nextMessage() ? 0 : 1;
        }
        siege.keepUp(AFTER_THE_GIVE_UPS);
        siege.attackWith(nullptr);
        strangers.reset();
        state.counters["logins_left_waiting"] = leftWaiting;

        std::optional<net::Reply> answer;
        siege.within(GIVE_UP, [&] {
            Stranger owner(siege.address(), HOUSEHOLD, siege.turner());
            owner.send(samples::login(OWNER));
            answer = nextAnswer(owner);
            return true;
        });
        const auto* refused = answer ? std::get_if<net::LoginError>(&*answer) : nullptr;
        state.counters["owner_logged_in"] = answer && std::holds_alternative<net::Login>(*answer) ? 1 : 0;
        state.counters["owner_locked_out"] = refused && refused->message == "USRLOCKEDOUT" ? 1 : 0;
        siege.report(state);
    }
}

BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, didNothing, Before{})->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, madeEightAccountsBeforeEightStrangers,
                  Before{.accounts = 8, .strangers = 8})
    ->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, madeFourAccounts, Before{.accounts = 4})->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, madeEightAccountsAMinuteBefore,
                  Before{.accounts = 8, .waited = 60s})
    ->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, madeEightAccountsTwoMinutesBefore,
                  Before{.accounts = 8, .waited = 120s})
    ->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, loggedInAndOutFor10s, Before{.loggingIn = 10s})
    ->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfStrangersAfterTheHousehold, loggedInAndOutFor20s, Before{.loggingIn = 20s})
    ->Apply(once);
BENCHMARK(serverUnderAttackOfStrangersBesideTheHouseholdsLogins)->Apply(once);
BENCHMARK(serverUnderAttackOfStrangersWhileAnOwnerGivesUp)->Apply(once);

} // namespace
} // namespace bench
