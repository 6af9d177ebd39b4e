/*
 * Sends damaged requests to a real server over a fake channel and checks its answers. Each input
 * is one client that connects, sends up to twelve messages and hangs up, while the server lives on
 * for the next inputs. A line in the server's log, a reply that doesn't decode or complete silence
 * aborts the run.
 */
#include "platform/base/Log.h"
#include "platform/net/Crypto.h"
#include "tests/fuzz/Spoiler.h"
#include "tests/testserver/FakeChannel.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/TestServer.h"

namespace {

using namespace testserver;

constexpr int MAX_MESSAGES = 12;
/// Then a new server starts, so that the photos do not fill the disk.
constexpr int INPUTS_PER_SERVER = 200;

// Built on first use and then shared, so callers copy a request before they spoil it. Inputs
// select by position, so the order is part of what a saved input means.
const std::vector<net::Request>& goodRequests() {
    static const display::Bitmap tooSmall(16, 16);
    static const std::vector<net::Request> requests = {
        samples::guestLogin(),
        samples::signup("barista"),
        samples::salt("barista"),
        samples::login("barista"),
        samples::login("barista", "wrong"),
        net::LogoutRequest{},
        net::JoinRoomRequest{samples::GAME},
        net::JoinRoomRequest{"Lobby"},
        samples::score(500),
        samples::score(700, &tooSmall),
        samples::pictures({"1", "2"}),
        net::ExtensionRequest{"gametrackingreq", samples::trackedEvent()},
        net::ExtensionRequest{
            "gamecachedtrackingreq",
            {{"VID", 1}, {"Array", net::ServerArray{samples::trackedEvent("me", 1)}}, {"IsCurrentVisit", true}}},
    };
    return requests;
}

// Kept out of goodRequests() so that only wantsPicture() leads here, at most once per input.
const net::Request& photoScore() {
    static const display::Bitmap photo = samples::photo();
    static const net::Request request = samples::score(900, &photo);
    return request;
}

// A server with all it needs. The members are destroyed in reverse order, so the server goes
// before the loop and the folder it was given.
struct Target {
    Target() { base::setTraceSink(failOnLog); }

    // Says Hello at once, so even a client that sends nothing more has something to be answered.
    std::shared_ptr<FakeChannel> connect() {
        auto channel = std::make_shared<FakeChannel>();
        server.accept(channel);
        send(*channel, *net::encodeRequest(net::Hello{}));
        return channel;
    }

    // Returns only when the server has no work left, so the effects of one message are complete
    // before the next is sent.
    void send(FakeChannel& channel, std::string_view bytes) {
        channel.receive(bytes);
        repeatUntil([&] { return !server.isWorking(); },
                    [&] {
                        loop.poll();
                        channel.receive();
                    });
    }

    /// The server only writes to its log when a job has thrown.
    static void failOnLog(std::string_view line) {
        // Written out first, because abort() would leave no trace of the reason.
        base::writeToStandardError(line);
        std::abort();
    }

    drive::TemporaryFolder folder;
    net::EventLoop loop;
    server::Server server{loop, {.dataFolder = folder.path(), .passwordCost = 1}};
};

} // namespace

/// Whatever one client sends, all that the server says is well-formed, and it goes on serving the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // OpenSSL starts before the target, so that at the exit it stops after the target's threads.
    [[maybe_unused]] static const base::Bytes startsOpenSsl = net::randomBytes(1);
    static std::optional<Target> target;
    static int inputs = 0;
    // True for inputs 0, 200, 400 and so on; emplace() destroys the old target before it builds
    // the new one. In between, inputs share a server, so accounts made by one are there for the
    // next.
    if (inputs++ % INPUTS_PER_SERVER == 0)
        target.emplace();

    Spoiler input(data, size);
    const auto client = target->connect();
    // The server may close the channel on bad bytes, after which there is no one left to send to.
    for (int count = 0; count < MAX_MESSAGES && input.remaining_bytes() > 0 && !client->isClosed; ++count) {
        net::Request request = input.wantsPicture() ? photoScore() : input.pick(goodRequests());
        // Only extension requests carry free-form parameters. The others are altered, if at all,
        // as bytes.
        if (auto* extension = std::get_if<net::ExtensionRequest>(&request))
            input.spoil(extension->parameters);
        target->send(*client, input.bytesFor(net::encodeRequest(request)));
    }
    client->hangUp();

    // At the least, the Hello from connect() must have been answered.
    if (client->sent.empty())
        std::abort();
    for (const std::string& message : client->sent) {
        if (!net::decodeReply(message))
            std::abort();
    }
    return 0;
}
