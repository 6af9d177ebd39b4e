/*
 * Starts the server from its command line and runs it until a signal stops the loop. The options
 * begin with their defaults, which the help texts quote, and the parser overwrites them in place.
 * Sizes and times pass through whole units on the way: defaults are converted into them, the
 * user's values replace them, and the checked results are converted back. Then the process limits
 * are set, the port is opened, the server is built and the loop runs.
 */
#include "BuildSettings.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Files.h"
#include "platform/base/UserFolders.h"
#include "server/Server.h"

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace {

/// Besides the clients: the listener, the databases, the log.
constexpr rlim_t SPARE_FILES = 64;
/// Pictures and large requests are at least this large.
constexpr int LARGE_BUFFER = 128 << 10;

/// Each client takes a file descriptor, and a process usually starts with only 1,024.
void raiseOpenFileLimit(int clients) {
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // Raises the soft limit as far as the hard limit permits, and does not lower it. From a
        // soft limit of 1,024 and a hard one of 4,096, 2,000 clients give 2,064 and 5,000 give
        // 4,096. If either call fails, the server starts with the limit it has.
        limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, static_cast<rlim_t>(clients) + SPARE_FILES));
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Each large buffer is mapped apart, so that its memory goes back to the system when it goes. Otherwise the heap takes
/// them in once many have come and gone, and keeps the most that the budgets have ever allowed, and its holes.
void returnLargeBuffersAtOnce() {
    // Setting the threshold also stops glibc from adjusting it: by default it grows when a larger
    // mapped block is freed, and later buffers of that size would then come from the heap.
    mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER);
}

// Blocks until the loop stops.
void serve(net::Address address, const std::optional<net::Identity>& identity, server::Options options) {
    raiseOpenFileLimit(options.limits.connections);
    returnLargeBuffersAtOnce();
    // Declared before the server, so it is destroyed after it: the server and its sessions hold
    // references to the loop.
    net::EventLoop loop;
    // With these signals the loop ends and run returns, so the destructors get their turn, which
    // they would not if the signal killed the process.
    loop.stopOn({SIGINT, SIGTERM, SIGHUP});
    // The port is taken first, so that a second server says that rather than that the data are in use.
    std::optional<server::Server> server;
    // The callback refers to a server that does not exist yet, so no client may be handed over
    // before emplace below. The limits are also read here, before the options are moved away. The
    // port that was taken is written back, so that port 0 is announced as the real number.
    address.port =
        loop.listen(address, identity, options.limits, [&server](auto channel) { server->accept(std::move(channel)); });
    server.emplace(loop, std::move(options));
    // std::endl flushes the line, so whoever started the server can read it before run blocks.
    std::cout << "perkwell-server is listening on " << address.text() << std::endl;
    loop.run();
}

/// What the command line gives in whole units, where the options take bytes and milliseconds.
struct Units {
    std::uint32_t requestMemory;
    std::uint32_t replyMemory;
    std::uint32_t trackingSize;
    std::uint32_t helloTimeout;
    std::uint32_t requestTimeout;
    std::uint32_t roomUpdateInterval;
};

// Shifting by 20 bits multiplies or divides by 1,048,576.
constexpr int MEBIBYTE_BITS = 20;

// The wide parameter holds both an int and a std::uint32_t unchanged, so a large unsigned value
// does not turn negative and a negative int stays below 1.
void refuseBelowOne(const char* name, std::int64_t value) {
    if (value < 1)
        throw base::InputError(std::string(name) + " must be at least 1");
}

} // namespace

int main(int argc, char** argv) {
    net::Address address{"127.0.0.1", settings::SERVER_PORT};
    server::Options options{.dataFolder = base::userDataFolder("perkwell") / "server"};
    net::Identity identity;
    net::Limits& limits = options.limits;
    server::TrackingLimits& tracking = options.tracking;
    // The remainder is dropped, and the value is converted back even if the option is not given. A
    // default of 1,500,000 bytes would thus become 1 MiB, or 1,048,576 bytes, so defaults should
    // be whole units; the same goes for seconds.
    const auto mebibytes = [](std::uint64_t bytes) { return static_cast<std::uint32_t>(bytes >> MEBIBYTE_BITS); };
    const auto seconds = [](std::chrono::milliseconds time) {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
    };
    const auto millis = [](std::chrono::milliseconds time) { return static_cast<std::uint32_t>(time.count()); };
    // Filled before the options are declared, since their help texts quote these numbers.
    Units units{.requestMemory = mebibytes(limits.requestBudget),
                .replyMemory = mebibytes(limits.replyBudget),
                .trackingSize = mebibytes(tracking.fileSize),
                .helloTimeout = seconds(limits.greetingDeadline),
                .requestTimeout = seconds(limits.requestDeadline),
                .roomUpdateInterval = millis(options.roomUpdateInterval)};
    const auto byDefault = [](auto value) { return " (" + std::to_string(value) + ")"; };

    base::CommandLine commandLine("perkwell-server", "Keeps Perkwell's accounts, high scores and photos.");
    // The help texts are put together here, before anything is parsed, so the values in brackets
    // are the defaults and not what the user has typed. The variables are handed over to be
    // written later, and so must outlive the run call at the end.
    commandLine.option("--listen", "ADDR",
                       "The address to listen on (" + address.host + "); beyond loopback it needs --cert and --key",
                       [&](const std::string& text) { address.host = text; });
    commandLine.option("--port", "N", "The port (" + std::to_string(address.port) + "); 0 picks a free one",
                       address.port);
    commandLine.option("--data", "DIR", "Where the data are kept (" + options.dataFolder.string() + ")",
                       options.dataFolder);
    commandLine.option("--cert", "FILE", "The TLS certificate (PEM)", identity.certificate);
    commandLine.option("--key", "FILE", "Its private key (PEM)", identity.key);
    commandLine.option("--max-connections", "N", "Clients at once" + byDefault(limits.connections), limits.connections);
    commandLine.option("--max-connections-per-address", "N",
                       "Clients at once from one address group (an IPv6 /64)" + byDefault(limits.connectionsPerAddress),
                       limits.connectionsPerAddress);
    commandLine.option("--max-handshakes", "N", "TLS handshakes worked on at once" + byDefault(limits.handshakes),
                       limits.handshakes);
    commandLine.option("--max-handshakes-per-address", "N",
                       "TLS handshakes worked on at once for one address group" +
                           byDefault(limits.handshakesPerAddress),
                       limits.handshakesPerAddress);
    // Parsed into `units` and not into the limits, which hold bytes; without the conversion below
    // the option would have no effect. The same holds for the other sizes and times.
    commandLine.option("--max-request-memory", "MIB",
                       "For requests still arriving, all clients together" + byDefault(units.requestMemory),
                       units.requestMemory);
    commandLine.option("--max-reply-memory", "MIB",
                       "For answers that clients have still to read, all together" + byDefault(units.replyMemory),
                       units.replyMemory);
    commandLine.option("--hello-timeout", "S",
                       "Seconds from connecting to a client's greeting" + byDefault(units.helloTimeout),
                       units.helloTimeout);
    commandLine.option("--request-timeout", "S",
                       "Seconds from a request's first byte to its last" + byDefault(units.requestTimeout),
                       units.requestTimeout);
    commandLine.option("--max-signups-per-hour", "N",
                       "Sign-ups from one address group in an hour" + byDefault(options.signupsPerHour),
                       options.signupsPerHour);
    commandLine.option("--max-network-signups-per-hour", "N",
                       "Sign-ups from one network (an IPv4 /24, an IPv6 /48) in an hour" +
                           byDefault(options.networkSignupsPerHour),
                       options.networkSignupsPerHour);
    commandLine.option("--room-update-interval", "MS",
                       "Least milliseconds between two updates of the lists to the room" +
                           byDefault(units.roomUpdateInterval),
                       units.roomUpdateInterval);
    // 0 is accepted and keeps the events with empty text.
    commandLine.option("--max-tracking-text", "BYTES",
                       "Kept of a tracked event's text" + byDefault(tracking.textLength), tracking.textLength);
    // 0 is accepted too: track then reads no events and answers without giving the storage worker
    // a job.
    commandLine.option("--max-tracking-batch", "N",
                       "Tracked events kept of one request" + byDefault(tracking.eventsPerBatch),
                       tracking.eventsPerBatch);
    commandLine.option("--max-tracking-per-minute", "N",
                       "Tracked events kept of one address in a minute" + byDefault(tracking.eventsPerMinute),
                       tracking.eventsPerMinute);
    commandLine.option("--max-tracking-size", "MIB", "Of tracking.db" + byDefault(units.trackingSize),
                       units.trackingSize);

    // This body needs the options to have been read, since it checks and converts the final
    // values.
    return commandLine.run(argc, argv, [&] {
        // The two differ in emptiness only when exactly one was given. After this check, testing
        // the key alone is enough to know whether there is an identity.
        if (identity.certificate.empty() != identity.key.empty())
            throw base::InputError("--cert and --key go together");
        // The checks use the units that the user typed and come before the conversion. The sign-up
        // and tracking counts are not among them, so 0 passes there.
        refuseBelowOne("--max-connections", limits.connections);
        refuseBelowOne("--max-connections-per-address", limits.connectionsPerAddress);
        refuseBelowOne("--max-handshakes", limits.handshakes);
        refuseBelowOne("--max-handshakes-per-address", limits.handshakesPerAddress);
        refuseBelowOne("--max-request-memory", units.requestMemory);
        refuseBelowOne("--max-reply-memory", units.replyMemory);
        refuseBelowOne("--hello-timeout", units.helloTimeout);
        refuseBelowOne("--request-timeout", units.requestTimeout);
        refuseBelowOne("--room-update-interval", units.roomUpdateInterval);
        refuseBelowOne("--max-tracking-size", units.trackingSize);
        // Widened before the shift: 4,096 MiB shifted in 32 bits would wrap to 0, while a 64-bit
        // std::size_t holds the 4,294,967,296 bytes.
        limits.requestBudget = std::size_t{units.requestMemory} << MEBIBYTE_BITS;
        limits.replyBudget = std::size_t{units.replyMemory} << MEBIBYTE_BITS;
        limits.greetingDeadline = std::chrono::seconds(units.helloTimeout);
        limits.requestDeadline = std::chrono::seconds(units.requestTimeout);
        options.roomUpdateInterval = std::chrono::milliseconds(units.roomUpdateInterval);
        tracking.fileSize = std::uint64_t{units.trackingSize} << MEBIBYTE_BITS;
        // Without a key the listener gets no identity at all, instead of one with empty paths. The
        // options are complete by now, as they are moved away here. Success is returned only after
        // the loop has stopped and serve has torn everything down.
        serve(address, identity.key.empty() ? std::nullopt : std::optional(identity), std::move(options));
        return EXIT_SUCCESS;
    });
}
