#pragma once

#include <cassert>

namespace base {

/// Gives a class `T::current()`: the newest of its living instances. The host makes the instance, on its stack;
/// the application only asks for it.
template <typename T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        assert(_current && "the host has not made one");
        return static_cast<T&>(*_current);
    }
    static bool exists() { return _current != nullptr; }

protected:
    Current() : _previous(_current) { _current = this; }
    ~Current() { _current = _previous; }

private:
    static inline Current* _current = nullptr;
    Current* _previous;
};

} // namespace base
