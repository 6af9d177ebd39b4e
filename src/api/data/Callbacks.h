#pragma once

#include "platform/base/Owner.h"

#include <string>

namespace api {

/// A function that belongs to an owner: `{*this, [this](...) { ... }}`. Once the owner is gone, or when it is a default
/// one, it tests false and calling it does nothing.
template <typename... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(const base::Owner& owner, std::function<void(const Arguments&...)> function)
        : _alive(owner.lifetime()), _function(std::move(function)) {}

    explicit operator bool() const { return _alive && _function; }

    void operator()(const Arguments&... arguments) const {
        // The call may replace this callback.
        if (const Callback self = *this)
            self._function(arguments...);
    }

private:
    base::Lifetime _alive;
    std::function<void(const Arguments&...)> _function;
};

enum class ConnectStatus { NotConnected, Connecting, Connected };

struct ConnectStatusData {
    ConnectStatus status;
};

struct LoginStatusData {
    /// A registered user, not a guest, is logged in.
    bool status;
};

struct PopupMessage {
    std::string title;
    /// May hold line breaks and HTML.
    std::string text;
};

/// What the client tells the overlay directly, also while the overlay is closed.
struct UICallbacks {
    /// Title and text.
    Callback<std::string, std::string> popup;
    /// True when nothing is busy. Called when it is registered, and at each change.
    Callback<bool> progress;
    /// A request was put by for later, because connecting has failed before.
    Callback<> failed;
    Callback<ConnectStatusData> connectStatus;
    Callback<LoginStatusData> loginStatus;
    Callback<> termsNeeded;
};

} // namespace api
