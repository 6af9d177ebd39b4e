#include "platform/net/Address.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace net {
namespace {

bool isHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    });
}

bool readIpv6(const std::string& host, in6_addr& address) {
    return inet_pton(AF_INET6, host.c_str(), &address) == 1;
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
    if (readIpv6(address.host, ipv6))
        return address;

    if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        if (error != std::errc() || stop != end || address.port == 0)
            throw refusal("the port must be a number from 1 to 65535");
        address.host.resize(colon);
    }
    const bool bracketed = address.host.starts_with('[') && address.host.ends_with(']');
    if (bracketed)
        address.host = address.host.substr(1, address.host.size() - 2);
    if (bracketed ? !readIpv6(address.host, ipv6) : !isHostName(address.host))
        throw refusal("expected HOST or HOST:PORT");
    return address;
}

std::string addressGroup(const std::string& ip) {
    constexpr std::size_t PREFIX_BYTES = 8;
    in6_addr ipv6{};
    if (!readIpv6(ip, ipv6))
        return ip;
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &ipv6.s6_addr[12], text.data(), text.size());
        return text.data();
    }
    std::fill(std::begin(ipv6.s6_addr) + PREFIX_BYTES, std::end(ipv6.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(AF_INET6, &ipv6, text.data(), text.size());
    return std::string(text.data()) + "/64";
}

bool isLoopback(const std::string& host) {
    if (in_addr ipv4{}; inet_pton(AF_INET, host.c_str(), &ipv4) == 1)
        return ntohl(ipv4.s_addr) >> 24U == IN_LOOPBACKNET;
    if (in6_addr ipv6{}; readIpv6(host, ipv6))
        return IN6_IS_ADDR_LOOPBACK(&ipv6) || (IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[12] == IN_LOOPBACKNET);
    return base::toLower(host) == "localhost";
}

} // namespace net
