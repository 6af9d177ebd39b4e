#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace net {

/// Where a server listens.
struct Address {
    /// A name, or an IPv4 or IPv6 address.
    std::string host;
    std::uint16_t port = 0;
    /// Beyond this machine a client always speaks TLS; this asks for it on loopback too.
    bool alwaysSecure = false;

    /// "HOST:PORT", as parseAddress() reads it.
    std::string text() const;
};

/// Reads "HOST[:PORT]"; an IPv6 address with a port stands in square brackets. Throws base::InputError.
Address parseAddress(std::string_view text, int defaultPort);

/// The key by which a server counts a client's IP address, given as text. An IPv4 address is a group of its own, and
/// an IPv4-mapped IPv6 address is its IPv4 address; any other IPv6 address is grouped by its /64, which one host on the
/// Internet holds whole ("2001:db8:1:2::/64"). Text that is no IP address is a group of its own.
std::string addressGroup(const std::string& ip);
/// The network that holds the group, which a server shares between before it shares between the network's groups: the
/// IPv4 /24 ("192.0.2.0/24") or the IPv6 /48 ("2001:db8:1::/48"), the smallest blocks that the Internet routes, and
/// what one customer most often holds whole. Text that is no IP address is a network of its own.
std::string addressNetwork(const std::string& ip);

/// Whether the host is this machine, as far as can be told without asking a name server.
bool isLoopback(const std::string& host);

} // namespace net
