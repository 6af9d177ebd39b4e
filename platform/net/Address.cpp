/*
 * Reads and writes server addresses, cuts client IP addresses down to prefixes that serve as
 * counting keys, and recognises loopback. inet_pton() decides throughout what counts as an IP
 * address, and no name is looked up. Both prefix keys come from one helper and differ only in the
 * number of bits kept.
 */
#include "platform/net/Address.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace net {
namespace {

bool isHostName(std::string_view host) {
    // The letter is taken as unsigned char because std::isalnum() is undefined for negative
    // values, which bytes past 127 can be in a plain char.
    return !host.empty() && std::ranges::all_of(host, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    });
}

bool readIpv6(const std::string& host, in6_addr& address) {
    return inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

/// The address with the bits past its prefix cleared, and the prefix's length after it unless the prefix is all of
/// it. IPv4 text and IPv4-mapped IPv6 text are both IPv4.
std::string prefixOf(const std::string& ip, int ipv4Bits, int ipv6Bits) {
    constexpr std::size_t MAPPED_START = 12;
    in6_addr ipv6{};
    in_addr ipv4{};
    if (inet_pton(AF_INET, ip.c_str(), &ipv4) == 1) {
        // IPv4 text is laid out as ::ffff:a.b.c.d, so that both spellings of an address take the
        // same path below and give the same key.
        ipv6.s6_addr[10] = ipv6.s6_addr[11] = 0xff;
        std::memcpy(&ipv6.s6_addr[MAPPED_START], &ipv4, sizeof ipv4);
    } else if (!readIpv6(ip, ipv6)) {
        return ip;
    }
    const bool isIpv4 = IN6_IS_ADDR_V4MAPPED(&ipv6);
    const int bits = isIpv4 ? ipv4Bits : ipv6Bits;
    const std::size_t start = isIpv4 ? MAPPED_START : 0;
    std::fill(std::begin(ipv6.s6_addr) + static_cast<std::ptrdiff_t>(start + static_cast<std::size_t>(bits) / 8),
              std::end(ipv6.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(isIpv4 ? AF_INET : AF_INET6, &ipv6.s6_addr[start], text.data(), text.size());
    const bool isWhole = bits == (isIpv4 ? 32 : 128);
    return std::string(text.data()) + (isWhole ? "" : "/" + std::to_string(bits));
}

} // namespace

std::string Address::text() const {
    return (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + std::to_string(port);
}

Address parseAddress(std::string_view text, int defaultPort) {
    const auto refusal = [text](const char* reason) {
        return base::InputError("\"" + std::string(text) + "\" is not a server's address: " + reason);
    };

    Address address{std::string(text), static_cast<std::uint16_t>(defaultPort)};
    in6_addr ipv6{};
    // Must come before the search for a port: the last colon of a bare "::1" would otherwise split
    // it into a host and port 1.
    if (readIpv6(address.host, ipv6))
        return address;

    // In "[::1]" the colons belong to the host, which the closing bracket shows; "[::1]:80" is
    // split at its last colon.
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        // Parsing into 16 bits reports 65536 as an error, "80x" stops short of the end, and an
        // empty port is no number.
        if (error != std::errc() || stop != end || address.port == 0)
            throw refusal("the port must be a number from 1 to 65535");
        address.host.resize(colon);
    }
    const bool bracketed = address.host.starts_with('[') && address.host.ends_with(']');
    if (bracketed)
        address.host = address.host.substr(1, address.host.size() - 2);
    // Brackets are for IPv6 alone, and a host without them may hold no colon, so "a:b:80" is
    // refused.
    if (bracketed ? !readIpv6(address.host, ipv6) : !isHostName(address.host))
        throw refusal("expected HOST or HOST:PORT");
    return address;
}

std::string addressGroup(const std::string& ip) {
    constexpr int IPV4_HOST = 32;
    constexpr int IPV6_HOST = 64;
    return prefixOf(ip, IPV4_HOST, IPV6_HOST);
}

std::string addressNetwork(const std::string& ip) {
    constexpr int IPV4_NETWORK = 24;
    constexpr int IPV6_NETWORK = 48;
    return prefixOf(ip, IPV4_NETWORK, IPV6_NETWORK);
}

bool isLoopback(const std::string& host) {
    if (in_addr ipv4{}; inet_pton(AF_INET, host.c_str(), &ipv4) == 1)
        return ntohl(ipv4.s_addr) >> 24U == IN_LOOPBACKNET;
    if (in6_addr ipv6{}; readIpv6(host, ipv6))
        return IN6_IS_ADDR_LOOPBACK(&ipv6) || (IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[12] == IN_LOOPBACKNET);
    return base::toLower(host) == "localhost";
}

} // namespace net
