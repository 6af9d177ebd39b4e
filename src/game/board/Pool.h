#pragma once

#include "platform/base/Log.h"

#include <cassert>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// What a pool writes to the trace log, as "<name>=<objects waiting>".
enum class PoolTrace {
    None,
    /// After init, and after growing with "Growing," before it.
    Sizes,
    /// After every change.
    Changes,
};

/// Keeps objects for reuse and hands out the one that has waited longest. `T::destroy()` resets one.
template <typename T>
class Pool {
public:
    explicit Pool(std::string_view name, PoolTrace trace = PoolTrace::Sizes) : _name(name), _trace(trace) {}

    /// Makes or drops objects until `size` are waiting; those that are out do not count.
    /// From then on an empty pool grows by `growth` at a time.
    void init(int size, int growth) {
        assert(growth > 0);
        _growthValue = growth;
        resize(size);
        if (_trace != PoolTrace::None)
            traceCount();
    }

    std::shared_ptr<T> take() {
        if (_pool.empty()) {
            resize(_growthValue);
            if (_trace == PoolTrace::Sizes)
                base::trace("Growing,", _name, "=", count());
            else if (_trace == PoolTrace::Changes)
                traceCount();
        }
        std::shared_ptr<T> object = std::move(_pool.front());
        _pool.pop_front();
        if (_trace == PoolTrace::Changes)
            traceCount();
        return object;
    }

    void dispose(std::shared_ptr<T> object) {
        object->destroy();
        _pool.push_back(std::move(object));
        if (_trace == PoolTrace::Changes)
            traceCount();
    }

    /// Leaves the list empty.
    void disposeAll(std::vector<std::shared_ptr<T>>& objects) {
        for (std::shared_ptr<T>& object : objects)
            dispose(std::move(object));
        objects.clear();
    }

    int count() const { return static_cast<int>(_pool.size()); }

private:
    void traceCount() const { base::trace(_name, "=", count()); }

    void resize(int size) {
        while (count() > size)
            _pool.pop_back();
        while (count() < size)
            _pool.push_back(std::make_shared<T>());
    }

    std::string_view _name;
    PoolTrace _trace;
    std::deque<std::shared_ptr<T>> _pool;
    int _growthValue = 1;
};

} // namespace game
