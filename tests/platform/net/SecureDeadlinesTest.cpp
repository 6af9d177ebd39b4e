// The time for a request over TLS, where nothing of a record can be read until it is whole.

#include "platform/net/Codec.h"
#include "tests/platform/net/SecureServerTest.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/Stranger.h"

namespace net {
namespace {

using namespace testserver;

class SecureDeadlines : public SecureServerTest {
protected:
    std::function<void()> turner() {
        return [this] { server.poll(); };
    }

    /// Sent bare, and read by the server, which has seen then whether a record has begun.
    void sendBare(Stranger& client, std::string_view bytes) {
        ASSERT_EQ(client.connection().writeBare(bytes), bytes.size());
        server.awaitTaken({&client.connection()});
    }

    void wait(std::int64_t millis) {
        clock.advanceMicros(millis * 1000);
        server.poll();
    }
};

TEST_F(SecureDeadlines, ARequestHasThirtySecondsFromTheFirstByteOfItsRecord) {
    Stranger idle(over(true), "127.0.0.2", turner());
    Stranger slow(over(true), "127.0.0.2", turner());
    Stranger stalled(over(true), "127.0.0.2", turner());
    // One stops within the header of the record of a whole request; the other sends 16,000 bytes of a record of
    // 16,401, which holds the first 16 KiB of a larger request.
    const std::string asking = slow.connection().seal(*encodeRequest(samples::salt("nobody")));
    const std::string large = stalled.connection().seal(encodeRequest(samples::ignored(40'000))->substr(0, 16'384));
    sendBare(slow, std::string_view(asking).substr(0, 3));
    sendBare(stalled, std::string_view(large).substr(0, 16'000));
    // A record that has nothing to read, which leaves the client between requests.
    const std::string newKey = idle.connection().seal("", true);
    sendBare(idle, std::string_view(newKey).substr(0, 3));
    sendBare(idle, std::string_view(newKey).substr(3));

    wait(29'999);
    sendBare(slow, std::string_view(asking).substr(3));
    slow.expect<ExtensionResponse>();
    EXPECT_FALSE(stalled.connection().isClosed());
    wait(1);
    repeatUntil([&] { return stalled.connection().isClosed(); }, turner());

    // Between requests a client may be idle as long as it likes.
    wait(3'600'000);
    idle.call(samples::salt("nobody"));
    slow.call(samples::salt("nobody"));
}

} // namespace
} // namespace net
