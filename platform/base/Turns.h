#pragma once

#include <chrono>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace base {

/// Items queued by owner, who take turns. Sparse owners go first: those that have not had two items queued at once,
/// nor a quantum of service, since they were last forgotten. Among the sparse, and then among the others, the one that
/// has had the least service lately goes first, and those that have had as much take turns, one item each. So a
/// newcomer, which has had nothing, goes before every owner that has had some or has a queue; and an owner whose queue
/// empties between its items is not new each time. Within an owner, items keep their order. Handles stay valid until
/// their item is taken or erased.
///
/// Service is what the caller counts with serve(), in a unit such that less than one is as good as none; it fades by
/// a factor of e in each `memory`. An owner with nothing queued is forgotten once its service has faded below one.
/// Each step costs the logarithm of the number of owners.
template <typename Item>
class Turns {
    struct Owner;

    struct Rank {
        /// Those with items queued come first.
        bool isIdle = false;
        bool isBusy = false;
        /// Service scaled by e^(t / memory) at the time t from the origin at which it was given: fading all alike
        /// keeps the order, so only the owner served moves.
        double scaled = 0;

        bool operator<(const Rank& other) const {
            return std::tie(isIdle, isBusy, scaled) < std::tie(other.isIdle, other.isBusy, other.scaled);
        }
    };

    using Order = std::multimap<Rank, Owner*>;

public:
    using Time = std::chrono::milliseconds;
    static constexpr Time MEMORY = std::chrono::minutes(1);

    struct Handle {
        Owner* owner;
        typename std::list<Item>::iterator item;
    };

    explicit Turns(double quantum, Time memory = MEMORY) : _quantum(quantum), _memory(memory) {}

    bool empty() const { return _order.empty() || _order.begin()->first.isIdle; }

    Handle push(const std::string& name, Item item) {
        auto [place, isNew] = _owners.try_emplace(name);
        Owner& owner = place->second;
        if (isNew) {
            owner.name = name;
            owner.place = _order.emplace(Rank{}, &owner);
        } else if (const Rank was = owner.place->first; was.isIdle || (!was.isBusy && !owner.items.empty())) {
            // With an item queued already, it has two at once.
            rerank(owner, {.isBusy = was.isBusy || !owner.items.empty(), .scaled = was.scaled});
        }
        return {&owner, owner.items.insert(owner.items.end(), std::move(item))};
    }

    /// The first item of the owner whose turn it is. The queue must not be empty.
    Item pop() {
        Owner& owner = *_order.begin()->second;
        Item item = std::move(owner.items.front());
        owner.items.pop_front();
        if (owner.items.empty())
            leaveQueue(owner);
        else
            // Behind those that have had as much.
            rerank(owner, owner.place->first);
        return item;
    }

    /// pop(), for an item whose service is known as it is taken.
    Item pop(double amount, Time now) {
        const std::string name = _order.begin()->second->name;
        Item item = pop();
        serve(name, amount, now);
        return item;
    }

    void erase(Handle handle) {
        handle.owner->items.erase(handle.item);
        if (handle.owner->items.empty())
            leaveQueue(*handle.owner);
    }

    /// Counts what the owner was given at `now`, whether or not it has items queued. Time must not go back.
    void serve(const std::string& name, double amount, Time now) {
        if (!_origin || now - *_origin >= RESCALE_AFTER * _memory)
            rescale(now);
        const double growth = std::exp(std::chrono::duration<double>(now - *_origin) / _memory);
        auto [place, isNew] = _owners.try_emplace(name);
        Owner& owner = place->second;
        if (isNew) {
            owner.name = name;
            owner.place = _order.emplace(Rank{.isIdle = true}, &owner);
        }
        Rank rank = owner.place->first;
        rank.scaled += amount * growth;
        rank.isBusy = rank.isBusy || rank.scaled >= _quantum * growth;
        rerank(owner, rank);
        for (const bool isBusy : {false, true}) {
            for (auto least = _order.lower_bound(Rank{true, isBusy, -std::numeric_limits<double>::infinity()});
                 least != _order.end() && least->first.isBusy == isBusy && least->first.scaled < growth;)
                forget(least++);
        }
    }

private:
    struct Owner {
        std::string name;
        std::list<Item> items;
        typename Order::iterator place;
    };

    /// So that the scale stays far within a double's range.
    static constexpr int RESCALE_AFTER = 32;

    void rerank(Owner& owner, const Rank& rank) {
        auto node = _order.extract(owner.place);
        node.key() = rank;
        owner.place = _order.insert(std::move(node));
    }

    void leaveQueue(Owner& owner) {
        Rank rank = owner.place->first;
        if (rank.scaled > 0) {
            rank.isIdle = true;
            rerank(owner, rank);
        } else {
            forget(owner.place);
        }
    }

    void forget(typename Order::iterator place) {
        const std::string name = std::move(place->second->name);
        _order.erase(place);
        _owners.erase(name);
    }

    /// Scaling all by one factor keeps the order, so each goes back at the end.
    void rescale(Time now) {
        if (_origin) {
            const double fading = std::exp(-std::chrono::duration<double>(now - *_origin) / _memory);
            Order scaled;
            while (!_order.empty()) {
                auto node = _order.extract(_order.begin());
                node.key().scaled *= fading;
                Owner* owner = node.mapped();
                owner->place = scaled.insert(scaled.end(), std::move(node));
            }
            _order.swap(scaled);
        }
        _origin = now;
    }

    double _quantum;
    Time _memory;
    std::optional<Time> _origin;
    std::unordered_map<std::string, Owner> _owners;
    /// The owner whose turn it is first, and those with nothing queued, whose service is remembered, last.
    Order _order;
};

} // namespace base
