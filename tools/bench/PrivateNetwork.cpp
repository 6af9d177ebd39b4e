#include "tools/bench/PrivateNetwork.h"

#include "tools/rig/Subprocess.h"

#include <arpa/inet.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bench {
namespace {

constexpr const char* LOOPBACK = "lo";
constexpr unsigned char PREFIX_BITS = 48;
/// Begins the output of a copy that could not make the network.
constexpr std::string_view SKIPPED = "skipped: ";

std::system_error systemError(int error, const std::string& what) {
    return {error, std::generic_category(), what};
}

void bringUpLoopback() {
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq device{};
    std::strncpy(device.ifr_name, LOOPBACK, IFNAMSIZ - 1);
    bool isUp = control >= 0 && ioctl(control, SIOCGIFFLAGS, &device) == 0;
    device.ifr_flags = static_cast<short>(device.ifr_flags | IFF_UP);
    isUp = isUp && ioctl(control, SIOCSIFFLAGS, &device) == 0;
    const int error = errno;
    if (control >= 0)
        close(control);
    if (!isUp)
        throw systemError(error, "cannot bring loopback up");
}

/// As `ip -6 route add local PREFIX/48 dev lo`: every address of the prefix is this machine's, to bind and to reach.
void addLocalRoute() {
    struct {
        nlmsghdr header;
        rtmsg route;
        std::array<char, 64> attributes;
    } request{};
    request.header.nlmsg_type = RTM_NEWROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_CREATE | NLM_F_EXCL | NLM_F_ACK;
    request.route = {.rtm_family = AF_INET6,
                     .rtm_dst_len = PREFIX_BITS,
                     .rtm_table = RT_TABLE_LOCAL,
                     .rtm_protocol = RTPROT_BOOT,
                     .rtm_scope = RT_SCOPE_HOST,
                     .rtm_type = RTN_LOCAL};
    std::size_t length = NLMSG_LENGTH(sizeof request.route);
    const auto add = [&](unsigned short type, const void* value, std::size_t size) {
        auto* attribute = reinterpret_cast<rtattr*>(reinterpret_cast<char*>(&request) + NLMSG_ALIGN(length));
        attribute->rta_type = type;
        attribute->rta_len = static_cast<unsigned short>(RTA_LENGTH(size));
        std::memcpy(RTA_DATA(attribute), value, size);
        length = NLMSG_ALIGN(length) + RTA_ALIGN(attribute->rta_len);
    };
    in6_addr prefix{};
    inet_pton(AF_INET6, PRIVATE_PREFIX, &prefix);
    const auto device = static_cast<int>(if_nametoindex(LOOPBACK));
    add(RTA_DST, &prefix, sizeof prefix);
    add(RTA_OIF, &device, sizeof device);
    request.header.nlmsg_len = static_cast<unsigned>(length);

    const int link = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    sockaddr_nl kernel{.nl_family = AF_NETLINK};
    // The answer repeats the request after its verdict.
    std::array<char, 1024> answer{};
    const bool isSent = link >= 0 && sendto(link, &request, length, 0, reinterpret_cast<sockaddr*>(&kernel),
                                            sizeof kernel) == static_cast<ssize_t>(length);
    const ssize_t received = isSent ? recv(link, answer.data(), answer.size(), 0) : -1;
    int error = received < 0 ? errno : EPROTO;
    if (link >= 0)
        close(link);
    if (received >= static_cast<ssize_t>(NLMSG_LENGTH(sizeof(nlmsgerr)))) {
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer.data());
        if (header->nlmsg_type == NLMSG_ERROR)
            error = -static_cast<const nlmsgerr*>(NLMSG_DATA(header))->error;
    }
    if (error != 0)
        throw systemError(error, "cannot make the private addresses local");
}

/// Binding an address that is only routed as local takes leave of the namespace.
void allowBindingRoutedAddresses() {
    std::ofstream setting("/proc/sys/net/ipv6/ip_nonlocal_bind");
    if (!(setting << "1\n" << std::flush))
        throw systemError(errno, "cannot allow binding the private addresses");
}

/// What the copy's body measured, a counter a line.
std::string counterLines(const benchmark::State& state) {
    std::ostringstream lines;
    lines.precision(17);
    for (const auto& [name, counter] : state.counters)
        lines << name << ' ' << counter.value << '\n';
    return lines.str();
}

} // namespace

net::Address privateServer(std::uint16_t port) {
    return {std::string(PRIVATE_PREFIX) + "1", port};
}

void inPrivateNetwork(benchmark::State& state, std::chrono::seconds bound, const std::function<void()>& body) {
    drive::Subprocess copy([&] {
        // The alarm ends the copy, and its server goes with it.
        alarm(static_cast<unsigned>(bound.count()));
        if (unshare(CLONE_NEWNET) != 0)
            return std::string(SKIPPED) + "this machine allows no private network namespace (" + std::strerror(errno) +
                   ")";
        bringUpLoopback();
        addLocalRoute();
        allowBindingRoutedAddresses();
        body();
        return counterLines(state);
    });
    const int exit = copy.wait();
    const std::string& output = copy.output();
    if (exit != 0)
        return state.SkipWithError(("the run in a private network failed, or took longer than " +
                                    std::to_string(bound.count()) + " s: " + output)
                                       .c_str());
    if (output.starts_with(SKIPPED))
        return state.SetLabel(output);
    std::istringstream lines(output);
    std::string name;
    for (double value = 0; lines >> name >> value;)
        state.counters[name] = value;
}

} // namespace bench
