#pragma once

#include "platform/net/Messages.h"

#include <optional>

namespace testserver {

/// What a test client says and waits for, on top of its own `send(request)` and `next()`, which gives none once the
/// connection is closed.
template <typename Client>
class Asking {
public:
    /// Throws unless the next reply is of that kind.
    template <typename Reply>
    Reply expect() {
        return std::get<Reply>(self().next().value());
    }
    template <typename Reply>
    Reply ask(const net::Request& request) {
        self().send(request);
        return expect<Reply>();
    }
    /// The parameters of an extension's answer.
    net::ServerObject call(const net::Request& request) { return ask<net::ExtensionResponse>(request).parameters; }

private:
    Client& self() { return static_cast<Client&>(*this); }
};

} // namespace testserver
