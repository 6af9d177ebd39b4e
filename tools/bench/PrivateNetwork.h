#pragma once

#include "platform/net/Address.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// A network of this process's own, where this machine holds a whole IPv6 /48, as one home or one tunnel may, and with
// it each of its /64s, as one host on the Internet holds one.
namespace bench {

/// The /48 that is this machine's in a private network: the server listens on its first address, and the attackers
/// bind any of the others, in its first /64 or in any other.
inline constexpr const char* PRIVATE_PREFIX = "fd00::";

/// The server's address in a private network, which is beyond loopback, so its clients speak TLS.
net::Address privateServer(std::uint16_t port);

/// Runs `body` in a copy of this process inside a network namespace of its own, where loopback is up and every address
/// of the /48 is this machine's, and brings back the counters that it sets on `state`. The copy, and the server it
/// runs, are ended once the bound has passed. Where the machine allows no such namespace, the benchmark is labelled as
/// skipped, with the reason.
void inPrivateNetwork(benchmark::State& state, std::chrono::seconds bound, const std::function<void()>& body);

} // namespace bench
