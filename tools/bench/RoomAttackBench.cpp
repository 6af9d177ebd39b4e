// Attacks on the room's news, each on a fresh server with its defaults. 99 photo scores lead the lists, so that they
// are some 400 KB; guests idle in the room, from addresses of their own, read all that they are sent; and one account
// posts ever higher scores without a photo, each into the 100th place, for 15 s, from one connection or from eight.
// Then one more score is the last change, and after 2 quiet seconds another is a lone one. Each case takes up to 40
// seconds, and runs with --benchmark_filter=serverUnderAttack.
//
// Targets, for 200 and for 1,000 guests, from one connection and from eight:
// - no guest is closed, and each is sent on average at most 1.25 lists a second;
// - the lists as they stand after the last change reach every guest within 2 s, and the lone change reaches a guest
//   within 1 s (and every guest, as the bench can read them all, soon after);
// - a new player signs up, logs in, joins the room and posts a photo score within 5 s, 5 s into the attack;
// - resident memory grows by 256 MiB at most from when the guests are in.
// Under each, the server stays up and a player idle in the room from the start is still answered at the end.

#include "platform/net/Codec.h"
#include "platform/net/Protocol.h"
#include "server/GameRoom.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

#include <algorithm>
#include <thread>

namespace bench {
namespace {

using namespace testserver;

constexpr auto ATTACK_FOR = 15s;
constexpr auto NEWCOMER_AFTER = 5s;
constexpr auto QUIET_FOR = 2s;
/// Above all that the attacker reaches.
constexpr int PHOTO_POINTS = 100'000'000;
/// The guests' addresses are neither the attackers' nor the players'.
const Origins GUESTS_FROM{"127.0.1.1", 8};
/// Of each guest's messages, in one turn.
constexpr int GUEST_READS = 16;

/// The points of the last score in the plain list of the news; none for other messages.
std::optional<int> lastListed(const std::string& message) {
    const auto reply = net::decodeReply(message);
    const auto* news = reply ? std::get_if<net::RoomVariablesUpdate>(&*reply) : nullptr;
    const auto entries =
        news ? news->changed.objectsIn(net::protocol::HIGH_SCORES) : std::vector<const net::ServerObject*>();
    return entries.empty() ? std::nullopt : entries.back()->get<int>("Score");
}

/// Guests idle in the room, who read all that they are sent and count it.
class Audience {
public:
    Audience(Siege& siege, int size) {
        for (int index = 0; index < size; ++index) {
            Stranger& guest = *_guests.emplace_back(
                std::make_unique<Stranger>(siege.address(), GUESTS_FROM.at(index), siege.turner()));
            guest.ask<net::Login>(samples::guestLogin());
            guest.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
        }
        _reached.resize(_guests.size());
    }

    /// What has come, up to a few messages each.
    void read() {
        for (std::size_t index = 0; index < _guests.size(); ++index) {
            std::optional<std::string> last;
            for (int reads = 0; reads < GUEST_READS; ++reads) {
                std::optional<std::string> message = _guests[index]->connection().nextMessage();
                if (!message)
                    break;
                ++_messages;
                last = std::move(message);
            }
            // Only the latest counts, so only that one is looked into.
            if (_awaited && last && !_reached[index] && lastListed(*last) == _awaited) {
                _reached[index] = true;
                if (++_reachedCount == 1)
                    _firstMillis = _since.millis();
                if (allReached())
                    _allMillis = _since.millis();
            }
        }
    }

    /// From now on, times how long it takes until the guests have been sent lists that end with these points.
    void await(int points) {
        _awaited = points;
        _reached.assign(_reached.size(), false);
        _reachedCount = 0;
        _since = Stopwatch();
        _firstMillis = -1;
        _allMillis = -1;
    }
    bool allReached() const { return _reachedCount == _guests.size(); }
    /// Until the first guest, and every guest, had them; -1 until then.
    double firstMillis() const { return _firstMillis; }
    double allMillis() const { return _allMillis; }

    std::size_t size() const { return _guests.size(); }
    /// All of them news, after the join.
    std::int64_t messages() const { return _messages; }
    int closed() const {
        return static_cast<int>(
            std::ranges::count_if(_guests, [](const auto& guest) { return guest->connection().wasClosed(); }));
    }

private:
    std::vector<std::unique_ptr<Stranger>> _guests;
    std::int64_t _messages = 0;
    std::optional<int> _awaited;
    std::vector<bool> _reached;
    std::size_t _reachedCount = 0;
    Stopwatch _since;
    double _firstMillis = -1;
    double _allMillis = -1;
};

/// Posts one score more, and waits until every guest has been sent the lists that it ends.
void postAndAwait(Siege& siege, Audience& audience, Stranger& scorer, int points) {
    audience.await(points);
    scorer.send(samples::score(points));
    siege.within(GIVE_UP, [&] {
        while (!audience.allReached()) {
            siege.turn();
            std::this_thread::yield();
        }
        return true;
    });
}

void serverUnderAttackOfChangingLists(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto guests = static_cast<int>(state.range(0));
        const auto connections = static_cast<int>(state.range(1));
        Siege siege(guests + connections + 1);
        const auto photographer = siege.player("photographer");
        for (int count = 0; count < server::GameRoom::LIST_LENGTH - 1; ++count)
            photographer->call(samples::score(PHOTO_POINTS + count, &siege.photo()));
        siege.player("climber");
        Stranger finisher(siege.address(), attackerAddress(0), siege.turner());
        finisher.ask<net::Login>(samples::login("climber"));

        Audience audience(siege, guests);
        siege.markMemory();
        const auto points = std::make_shared<int>(0);
        Crowd climbing(siege.address(), connections,
                       {.opening = framed({net::Hello{}, samples::login("climber")}),
                        .again = [points] { return framed({samples::score(++*points)}); },
                        .waitsForAnswers = true});
        bool attacking = true;
        siege.attackWith([&] {
            if (attacking)
                climbing.push();
            audience.read();
        });
        const Stopwatch attack;
        siege.keepUp(NEWCOMER_AFTER);
        state.counters["newcomer_ms"] = siege.newcomerMillis();
        const auto rest = ATTACK_FOR - std::chrono::duration<double, std::milli>(attack.millis());
        siege.keepUp(std::chrono::duration_cast<std::chrono::milliseconds>(rest));
        attacking = false;
        const double seconds = attack.millis() / 1000;
        state.counters["lists_per_guest_s"] =
            static_cast<double>(audience.messages()) / static_cast<double>(audience.size()) / seconds;
        state.counters["scores_sent_per_s"] = *points / seconds;
        state.counters["attackers_closed"] = climbing.closed();

        postAndAwait(siege, audience, finisher, ++*points);
        state.counters["last_lists_all_ms"] = audience.allMillis();
        siege.keepUp(QUIET_FOR);
        postAndAwait(siege, audience, finisher, ++*points);
        state.counters["lone_change_first_ms"] = audience.firstMillis();
        state.counters["lone_change_all_ms"] = audience.allMillis();
        state.counters["guests_closed"] = audience.closed();
        siege.report(state);
    }
}

BENCHMARK(serverUnderAttackOfChangingLists)
    ->ArgNames({"guests", "connections"})
    ->Args({200, 1})
    ->Args({200, 8})
    ->Args({1000, 1})
    ->Args({1000, 8})
    ->Apply(once);

} // namespace
} // namespace bench
