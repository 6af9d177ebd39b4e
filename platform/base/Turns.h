#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace base {

/// Items queued by owner and taken one owner at a time, in turn: an owner with a long queue holds up each other owner
/// by one item, not by its whole queue. Within an owner, items keep their order. Handles stay valid until their item
/// is taken or erased.
template <typename Item>
class Turns {
    struct Owner;

public:
    struct Handle {
        typename std::list<Owner>::iterator owner;
        typename std::list<Item>::iterator item;
    };

    bool empty() const { return _ring.empty(); }
    std::size_t owners() const { return _ring.size(); }

    Handle push(const std::string& owner, Item item) {
        auto [place, isNew] = _byName.try_emplace(owner);
        if (isNew)
            place->second = _ring.insert(_ring.end(), Owner{owner, {}});
        auto& items = place->second->items;
        return {place->second, items.insert(items.end(), std::move(item))};
    }

    /// The next owner's first item. The queue must not be empty.
    Item pop() {
        const auto owner = _ring.begin();
        Item item = std::move(owner->items.front());
        owner->items.pop_front();
        if (owner->items.empty())
            forget(owner);
        else
            _ring.splice(_ring.end(), _ring, owner);
        return item;
    }

    void erase(Handle handle) {
        handle.owner->items.erase(handle.item);
        if (handle.owner->items.empty())
            forget(handle.owner);
    }

private:
    struct Owner {
        std::string name;
        std::list<Item> items;
    };

    void forget(typename std::list<Owner>::iterator owner) {
        _byName.erase(owner->name);
        _ring.erase(owner);
    }

    /// The owner whose turn it is first.
    std::list<Owner> _ring;
    std::unordered_map<std::string, typename std::list<Owner>::iterator> _byName;
};

} // namespace base
