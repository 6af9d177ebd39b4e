#pragma once

#include <chrono>
#include <cmath>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace base {

/// Items queued by owner. The owner that has had the least service lately goes first, so a newcomer, which has had
/// none, goes before every owner that has. Service is what the caller counts with serve(); it fades by a factor of e
/// in each `memory`. Owners with as much take turns, one item each. Within an owner, items keep their order. Handles
/// stay valid until their item is taken or erased. Each step costs the logarithm of the number of owners.
///
/// Count service in a unit such that less than one is as good as none: an owner with nothing queued is forgotten
/// once its service has faded below one.
template <typename Item>
class Turns {
    struct Owner;
    /// By service scaled by e^(t / memory) at the time t it was given, from the origin: fading all alike keeps the
    /// order, so only the owner served moves.
    using Order = std::multimap<double, Owner*>;

public:
    using Time = std::chrono::milliseconds;
    static constexpr Time MEMORY = std::chrono::minutes(1);

    struct Handle {
        Owner* owner;
        typename std::list<Item>::iterator item;
    };

    explicit Turns(Time memory = MEMORY) : _memory(memory) {}

    bool empty() const { return _queued.empty(); }
    /// Those that have items queued.
    std::size_t owners() const { return _queued.size(); }

    Handle push(const std::string& name, Item item) {
        auto [place, isNew] = _owners.try_emplace(name);
        Owner& owner = place->second;
        if (isNew) {
            owner.name = name;
            owner.place = _queued.emplace(0.0, &owner);
        } else if (owner.items.empty()) {
            owner.place = shift(_idle, owner.place, _queued, owner.place->first);
        }
        return {&owner, owner.items.insert(owner.items.end(), std::move(item))};
    }

    /// The first item of the owner that has had the least. The queue must not be empty.
    Item pop() {
        Owner& owner = *_queued.begin()->second;
        Item item = std::move(owner.items.front());
        owner.items.pop_front();
        if (owner.items.empty())
            leaveQueue(owner);
        else
            // Behind those that have had as much.
            owner.place = shift(_queued, owner.place, _queued, owner.place->first);
        return item;
    }

    /// pop(), for an item whose service is known as it is taken.
    Item pop(double amount, Time now) {
        const std::string name = _queued.begin()->second->name;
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
            owner.place = _idle.emplace(amount * growth, &owner);
        } else {
            Order& order = owner.items.empty() ? _idle : _queued;
            owner.place = shift(order, owner.place, order, owner.place->first + amount * growth);
        }
        while (!_idle.empty() && _idle.begin()->first < growth)
            forget(_idle, _idle.begin());
    }

private:
    struct Owner {
        std::string name;
        std::list<Item> items;
        /// In _queued while it has items, and in _idle after.
        typename Order::iterator place;
    };

    /// So that the scale stays far within a double's range.
    static constexpr int RESCALE_AFTER = 32;

    static typename Order::iterator shift(Order& from, typename Order::iterator place, Order& to, double scaled) {
        auto node = from.extract(place);
        node.key() = scaled;
        return to.insert(std::move(node));
    }

    void leaveQueue(Owner& owner) {
        if (owner.place->first > 0)
            owner.place = shift(_queued, owner.place, _idle, owner.place->first);
        else
            forget(_queued, owner.place);
    }

    void forget(Order& order, typename Order::iterator place) {
        const std::string name = std::move(place->second->name);
        order.erase(place);
        _owners.erase(name);
    }

    void rescale(Time now) {
        if (_origin) {
            const double fading = std::exp(-std::chrono::duration<double>(now - *_origin) / _memory);
            rescale(_queued, fading);
            rescale(_idle, fading);
        }
        _origin = now;
    }

    /// Scaling by one factor keeps the order, so each goes back at the end.
    static void rescale(Order& order, double factor) {
        Order scaled;
        while (!order.empty()) {
            auto node = order.extract(order.begin());
            node.key() *= factor;
            Owner* owner = node.mapped();
            owner->place = scaled.insert(scaled.end(), std::move(node));
        }
        order.swap(scaled);
    }

    Time _memory;
    std::optional<Time> _origin;
    std::unordered_map<std::string, Owner> _owners;
    /// The owner whose turn it is first.
    Order _queued;
    /// Those with nothing queued, whose service is remembered.
    Order _idle;
};

} // namespace base
