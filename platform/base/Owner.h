#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace base {

/// Tells whether an Owner still wants its callbacks. A default one has expired.
class Lifetime {
public:
    Lifetime() = default;
    explicit operator bool() const { return !_token.expired(); }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<void> token) : _token(std::move(token)) {}

    std::weak_ptr<void> _token;
};

/// What listeners, tweens, delayed calls and callbacks belong to. They are dropped when their owner is destroyed or
/// lets go of them, so they can capture it by plain pointer. Display objects are owners; anything else can hold one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const {
        if (!_token)
            _token = std::make_shared<bool>();
        return Lifetime(_token);
    }

    /// Drops everything that belongs to this owner so far. It can own new things afterwards.
    void dropOwned() { _token.reset(); }

    /// Wraps a callback so that it does nothing once it has been dropped.
    template <typename Function>
    auto guard(Function function) const {
        return [alive = lifetime(), function = std::move(function)](auto&&... arguments) {
            if (alive)
                std::invoke(function, std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    mutable std::shared_ptr<void> _token;
};

} // namespace base
