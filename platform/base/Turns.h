#pragma once

#include "platform/base/TurnOrder.h"

#include <list>
#include <string>

namespace base {

/// Whose an item is: an owner, within the party that holds it, as an address group within its network.
struct TurnOwner {
    std::string party;
    std::string name;
};

/// Items queued by owner, who take turns. Parties take turns first (see TurnOrder), and then the owners of the party
/// whose turn it is, by the same rule, so a party counts as one however many owners it shows. So a newcomer from a
/// party that has had little goes first, and what an owner had while nobody else waited costs it nothing. Within an
/// owner, items keep their order. Handles stay valid until their item is taken or erased.
///
/// Service is what the caller counts with serve(), in a unit of its own; the quantum is in that unit.
template <typename Item>
class Turns {
    using Owners = TurnOrder<std::list<Item>>;
    using Parties = TurnOrder<Owners>;

public:
    struct Handle {
        typename Parties::Owner* party;
        typename Owners::Owner* owner;
        typename std::list<Item>::iterator item;
    };

    explicit Turns(double quantum) : _quantum(quantum), _parties(quantum) {}

    bool empty() const { return _parties.empty(); }

    /// The parties and owners that it keeps track of.
    std::size_t remembered() const {
        std::size_t count = _parties.size();
        _parties.visit([&count](const auto& party) { count += party.payload.size(); });
        return count;
    }

    Handle push(const TurnOwner& owner, Item item) {
        auto& party = _parties.arrive(owner.party, _quantum);
        auto& own = party.payload.arrive(owner.name);
        return {&party, &own, own.payload.insert(own.payload.end(), std::move(item))};
    }

    /// The first item of the owner whose turn it is, which is in service until serve() says what it came to. The
    /// queue must not be empty.
    Item pop() {
        auto& party = _parties.front();
        auto& owner = party.payload.front();
        Item item = std::move(owner.payload.front());
        owner.payload.pop_front();
        party.payload.take(owner);
        _parties.take(party);
        return item;
    }

    /// pop(), for an item whose service is known as it is taken.
    Item pop(double amount) {
        auto& party = _parties.front();
        auto& owner = party.payload.front();
        Item item = pop();
        finish(party, owner, amount);
        return item;
    }

    void erase(Handle handle) {
        handle.owner->payload.erase(handle.item);
        handle.party->payload.drop(*handle.owner);
        _parties.drop(*handle.party);
    }

    /// The service of an item that pop() took has ended.
    void serve(const TurnOwner& owner, double amount) {
        if (auto* party = _parties.find(owner.party)) {
            if (auto* own = party->payload.find(owner.name))
                finish(*party, *own, amount);
        }
    }

private:
    void finish(typename Parties::Owner& party, typename Owners::Owner& owner, double amount) {
        // The owner first, which its party holds.
        party.payload.serve(owner, amount);
        _parties.serve(party, amount);
    }

    double _quantum;
    Parties _parties;
};

} // namespace base
