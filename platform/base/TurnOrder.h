#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace base {

/// One level of base::Turns: owners, each with a payload, in the order of what they have had against those that wait
/// beside them, as start-time fair queueing orders its flows. The caller says when an owner has one more item waiting,
/// when one is taken, and what its service came to, in a unit of its own.
///
/// An owner's tag grows by its service. Virtual time is what each owner would have had if all that were given had been
/// shared out evenly among those waiting or in service: it grows by each service over their number, and is never less
/// than the least tag of those that waited when an item was last taken. While nobody waits it is the furthest tag, so
/// what an owner had alone costs it nothing. One that comes back to wait is placed at the virtual time or within a
/// quantum past it, never before: it brings neither credit nor debt from its absence. Those with the same tag take
/// turns, one item each, the newcomers first.
///
/// Sparse owners go first: those that have held no two items at once, waiting or in service, and have not run a
/// quantum ahead of the virtual time, since they were last forgotten. But after a quantum given to the sparse while
/// others waited, the least served of the others has an item, if it is not itself a quantum ahead; so however many
/// the sparse are, the others are not held up for long. An owner that holds nothing is forgotten once the virtual time
/// has reached its tag, since it would come back as a newcomer does. Each step costs the logarithm of the number of
/// owners.
template <typename Payload>
class TurnOrder {
    enum class State { Waiting, Serving, Away };

    struct Rank {
        State state = State::Away;
        /// Only for the waiting.
        bool isBusy = false;
        double tag = 0;
        /// Of those with as much, the one that had an item taken longest ago goes first, and a newcomer, which has had
        /// none, before them all.
        std::uint64_t lastTaken = 0;

        bool operator<(const Rank& other) const {
            return std::tie(state, isBusy, tag, lastTaken) <
                   std::tie(other.state, other.isBusy, other.tag, other.lastTaken);
        }
    };

public:
    struct Owner;
    using Order = std::multimap<Rank, Owner*>;

    struct Owner {
        template <typename... Arguments>
        explicit Owner(Arguments&&... arguments) : payload(std::forward<Arguments>(arguments)...) {}

        Payload payload;

    private:
        friend class TurnOrder;
        std::string _name;
        int _waiting = 0;
        int _serving = 0;
        bool _isBusy = false;
        std::uint64_t _lastTaken = 0;
        typename Order::iterator _place;
    };

    explicit TurnOrder(double quantum) : _quantum(quantum) {}

    bool empty() const { return _order.empty() || _order.begin()->first.state != State::Waiting; }

    /// One more item of the owner's waits. A new owner's payload is made of the arguments.
    template <typename... Arguments>
    Owner& arrive(const std::string& name, Arguments&&... arguments) {
        auto [place, isNew] = _owners.try_emplace(name, std::forward<Arguments>(arguments)...);
        Owner& owner = place->second;
        Rank rank{.state = State::Waiting, .isBusy = owner._isBusy, .lastTaken = owner._lastTaken};
        if (isNew) {
            owner._name = name;
            rank.tag = _virtual;
            ++_active;
        } else {
            if (owner._place->first.state == State::Away)
                ++_active;
            rank.tag = owner._place->first.tag;
            if (owner._waiting == 0)
                rank.tag = std::clamp(rank.tag, _virtual, _virtual + _quantum);
            rank.isBusy = owner._isBusy = owner._isBusy || owner._waiting + owner._serving > 0;
            _order.erase(owner._place);
        }
        ++owner._waiting;
        owner._place = _order.emplace(rank, &owner);
        settle();
        return owner;
    }

    /// The owner whose turn it is. There must be one waiting.
    Owner& front() const {
        const auto first = _order.begin();
        if (!first->first.isBusy && _favoured >= _quantum) {
            const auto busy = firstBusy();
            if (busy != _order.end() && busy->first.state == State::Waiting && busy->first.tag <= _virtual + _quantum)
                return *busy->second;
        }
        return *first->second;
    }

    /// Those that it keeps track of, waiting, in service or remembered.
    std::size_t size() const { return _owners.size(); }
    template <typename Visit>
    void visit(Visit visit) const {
        for (const auto& [name, owner] : _owners)
            visit(owner);
    }

    Owner* find(const std::string& name) {
        const auto place = _owners.find(name);
        return place == _owners.end() ? nullptr : &place->second;
    }

    /// Its first waiting item is taken, and is in service until serve(). Its next goes behind those that have had as
    /// much.
    void take(Owner& owner) {
        // Whoever's turn it is, each of those waiting has had at least the least of them.
        _virtual = std::max(_virtual, leastWaiting());
        if (owner._isBusy)
            _favoured = 0;
        --owner._waiting;
        ++owner._serving;
        owner._lastTaken = ++_takes;
        rerank(owner, owner._place->first.tag);
    }

    /// Its service of an item taken has ended, and came to that amount.
    void serve(Owner& owner, double amount) {
        if (!owner._isBusy && isBusyWaiting())
            _favoured += amount;
        _virtual += amount / std::max(1, _active);
        if (owner._serving > 0)
            --owner._serving;
        const double tag = owner._place->first.tag + amount;
        _furthest = std::max(_furthest, tag);
        place(owner, tag);
        updateVirtual();
        if (tag - _virtual >= _quantum && !owner._isBusy) {
            owner._isBusy = true;
            place(owner, tag);
        }
        forgetAway();
    }

    /// One of its waiting items is gone unserved.
    void drop(Owner& owner) {
        --owner._waiting;
        rerank(owner, owner._place->first.tag);
    }

private:
    void rerank(Owner& owner, double tag) {
        place(owner, tag);
        settle();
    }

    void place(Owner& owner, double tag) {
        const State state = owner._waiting > 0 ? State::Waiting : owner._serving > 0 ? State::Serving : State::Away;
        if (const State was = owner._place->first.state; (was == State::Away) != (state == State::Away))
            state == State::Away ? --_active : ++_active;
        auto node = _order.extract(owner._place);
        node.key() = {.state = state,
                      .isBusy = state == State::Waiting && owner._isBusy,
                      .tag = tag,
                      .lastTaken = owner._lastTaken};
        owner._place = _order.insert(std::move(node));
    }

    void settle() {
        updateVirtual();
        forgetAway();
    }

    void updateVirtual() {
        if (empty())
            _virtual = std::max(_virtual, _furthest);
    }

    typename Order::const_iterator firstBusy() const { return _order.lower_bound({State::Waiting, true, -INFINITE}); }

    bool isBusyWaiting() const {
        const auto busy = firstBusy();
        return busy != _order.end() && busy->first.state == State::Waiting;
    }

    double leastWaiting() const {
        const Rank& first = _order.begin()->first;
        return !first.isBusy && isBusyWaiting() ? std::min(first.tag, firstBusy()->first.tag) : first.tag;
    }

    void forgetAway() {
        for (auto away = _order.lower_bound({State::Away, false, -INFINITE});
             away != _order.end() && away->first.tag <= _virtual;) {
            const std::string name = std::move(away->second->_name);
            away = _order.erase(away);
            _owners.erase(name);
        }
        // With nobody remembered, time may start again, so that tags stay small beside the quantum.
        if (_owners.empty())
            _virtual = _furthest = _favoured = 0;
    }

    static constexpr double INFINITE = std::numeric_limits<double>::infinity();

    double _quantum;
    double _virtual = 0;
    double _furthest = 0;
    std::uint64_t _takes = 0;
    /// Those waiting or in service.
    int _active = 0;
    /// Given to the sparse while others waited, since the others last had an item.
    double _favoured = 0;
    std::unordered_map<std::string, Owner> _owners;
    /// The owner whose turn it is first, then those in service, then those that hold nothing, by tag.
    Order _order;
};

} // namespace base
