/*
 * Pins down what the net code accepts from outside and what it refuses: addresses, email
 * addresses, base64, requests and the frames that carry them. Refusals differ in kind:
 * parseAddress throws, decodeObject, decodeRequest and fromBase64 give back an empty result, and a
 * FrameReader turns broken. Valid requests pass through encodeRequest, then message, which takes
 * off the head of the frame, and then decodeRequest. Malformed ones are built with head, nested
 * and arraysWithin or by adding bytes to a valid one, so that a test decides exactly what the
 * decoder meets.
 */
#include "platform/net/Address.h"
#include "platform/net/Codec.h"
#include "platform/net/Crypto.h"
#include "platform/net/Protocol.h"
#include "tests/allocations/Allocations.h"
#include "tests/testserver/Samples.h"

#include <gmock/gmock.h>

namespace net {
namespace {

/// The start of a field of wire.proto that holds a message or bytes: its tag and its length.
std::string head(int number, std::size_t length) {
    // A tag is the field's number shifted by three bits, with wire type 2 below it: 5 gives 0x2a.
    // One byte has room for numbers up to 15 only.
    std::string out(1, static_cast<char>(number << 3U | 2U));
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes 0xac 0x02. A length of 0 skips the loop and is still written as one zero
    // byte.
    for (; length >= 0x80; length >>= 7U)
        out += static_cast<char>(length | 0x80U);
    return out + static_cast<char>(length);
}

std::string nested(int number, std::string_view bytes) {
    return head(number, bytes.size()).append(bytes);
}

/// A request of arrays within arrays, that deep, around one flag. Each head gives the length of what it wraps, so they
/// are made from the inside out: Array.values in Value.array, and at last Field.value in Object.fields in
/// Extension.parameters in Request.extension.
std::string arraysWithin(int depth) {
    std::vector<std::string> heads;
    // The flag in the middle takes two bytes. One level puts 0x0a 0x02 and then 0x3a 0x04 before
    // it, which makes six.
    std::size_t size = 2;
    for (int level = 0; level < depth; ++level) {
        for (const int number : {1, 7}) {
            heads.push_back(head(number, size));
            size += heads.back().size();
        }
    }
    // The outermost head was made last and must be written first. Joining them here copies a head
    // once, where wrapping the growing text level by level would copy it again each time, far too
    // slow at a depth of 100,000.
    std::string value;
    for (auto start = heads.rbegin(); start != heads.rend(); ++start)
        value += *start;
    return nested(5, nested(2, nested(1, nested(2, value + "\x08\x01"))));
}

/// A batch of tracked events, each of the most fields and text that the game sends, and tiny values after them up to
/// exactly that many values.
ExtensionRequest batchOf(int values) {
    ServerObject event = testserver::samples::trackedEvent("7d1c2a60-5be9-4bc6-a3a8-1f0e9c4b2d17", 12);
    event.put("DataVar", std::string(256, 'x'));
    // The event itself counts as a value, and so does each of its fields.
    const int perEvent = 1 + static_cast<int>(event.fields().size());
    ServerArray events;
    // The three parameters of the request, of which the array is one.
    int count = 3;
    for (; count + perEvent <= values; count += perEvent)
        events.emplace_back(event);
    // What is left is too little for another event, so flags of one value each fill it up. They
    // are no objects, so objectsIn does not count them.
    for (; count < values; ++count)
        events.emplace_back(false);
    return {protocol::CACHED_TRACKING_REQUEST, {{"VID", -1}, {"Array", std::move(events)}, {"IsCurrentVisit", true}}};
}

// Skips the four bytes that a frame puts before its message. The result points into the frame,
// which has to outlive it.
std::string_view message(const Frame& frame) {
    return std::string_view(*frame).substr(4);
}

// A port that is missing becomes 9933, and an IPv6 host is written back in brackets. Without
// brackets "::1" is wholly a host, while "a:1:2" is neither that nor a name with a port. Ports run
// from 1 to 65535.
TEST(Address, IsReadWithOrWithoutItsPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"cafe.example", "cafe.example:9933"},
        {"10.0.0.7:80", "10.0.0.7:80"},
        {"::1", "[::1]:9933"},
        {"[::1]", "[::1]:9933"},
        {"[fe80::2]:65535", "[fe80::2]:65535"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseAddress(text, 9933).text(), expected);
    for (const char* text :
         {"", ":80", "a:", "a:0", "a:65536", "a:-1", "a:8x", "a b", "a:1:2", "[a]:1", "[", "http://a"})
        EXPECT_THROW(parseAddress(text, 9933), base::InputError) << text;
}

TEST(Address, IsLoopbackOnlyWhenItCannotBeAnythingElse) {
    for (const char* host : {"127.0.0.1", "127.9.9.9", "::1", "::ffff:127.0.0.1", "LocalHost"})
        EXPECT_TRUE(isLoopback(host)) << host;
    for (const char* host :
         {"0.0.0.0", "::", "128.0.0.1", "127.0.0.1.example.com", "localhost.example.com", "::ffff:10.0.0.1"})
        EXPECT_FALSE(isLoopback(host)) << host;
}

// An IPv4 host is a group by itself and its network is the /24. For IPv6 these are the /64 and the
// /48, so 2001:db8:1:2::1 and 2001:db8:1:3::1 are two groups in one network. An IPv4 address
// mapped into IPv6 must not count as a second host.
TEST(Address, OneHostIsOneGroupAndOneCustomerOneNetwork) {
    struct Case {
        const char* address;
        const char* group;
        const char* network;
    };
    const Case cases[] = {
        {"10.0.0.7", "10.0.0.7", "10.0.0.0/24"},
        {"::ffff:10.0.0.7", "10.0.0.7", "10.0.0.0/24"},
        {"10.0.1.7", "10.0.1.7", "10.0.1.0/24"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64", "2001:db8:1::/48"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64", "2001:db8:1::/48"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64", "2001:db8:1::/48"},
        {"2001:db8:2:3::1", "2001:db8:2:3::/64", "2001:db8:2::/48"},
        {"::1", "::/64", "::/48"},
        {"fe80::2", "fe80::/64", "fe80::/48"},
        {"", "", ""},
    };
    for (const auto& [address, group, network] : cases) {
        EXPECT_EQ(addressGroup(address), group) << address;
        EXPECT_EQ(addressNetwork(address), network) << address;
    }
}

TEST(Codec, KeepsTypesAndOrder) {
    const ServerObject object{{"z", false},
                              {"int", -5},
                              {"long", std::int64_t{-5}},
                              {"text", "café"},
                              {"bytes", base::Bytes{0, 255}},
                              {"a", ServerArray{1, "", ServerObject{{"deep", ServerArray{}}}, ServerObject()}}};
    const ServerObject decoded = decodeObject(encodeObject(object)).value();
    EXPECT_EQ(decoded, object);
    EXPECT_EQ(decoded.get<int>("int"), -5);
    // The same number, but it was put in as 64 bits and comes back as such; get does not convert.
    // Keys are compared with their case.
    EXPECT_EQ(decoded.get<int>("long"), std::nullopt);
    EXPECT_EQ(decoded.get<int>("Int"), std::nullopt);
    EXPECT_EQ(decoded.objectsIn("a").size(), 2U);
}

// Three separate reasons to refuse: 100 objects within each other, 100 fields side by side, and a
// last byte that is missing.
TEST(Codec, RefusesWhatIsTooDeepTooWideOrCutShort) {
    ServerObject deep;
    ServerObject wide;
    for (int count = 0; count < 100; ++count) {
        deep = ServerObject{{"in", deep}};
        wide.put(std::to_string(count), count);
    }
    base::Bytes cut = encodeObject({{"text", "coffee"}});
    cut.pop_back();
    for (const base::Bytes& bytes : {encodeObject(deep), encodeObject(wide), cut})
        EXPECT_FALSE(decodeObject(bytes));
}

TEST(Codec, TakesARequestOfAsManyValuesAsItMayHoldAndNoMore) {
    const ExtensionRequest largest = batchOf(MAX_REQUEST_VALUES);
    const std::optional<Request> decoded = decodeRequest(message(encodeRequest(largest)));
    ASSERT_TRUE(decoded && std::holds_alternative<ExtensionRequest>(*decoded));
    EXPECT_EQ(std::get<ExtensionRequest>(*decoded).parameters, largest.parameters);
    // More than four times the 500 events that the server keeps of a batch.
    EXPECT_EQ(largest.parameters.objectsIn("Array").size(), 2'340U);

    EXPECT_FALSE(decodeRequest(message(encodeRequest(batchOf(MAX_REQUEST_VALUES + 1)))));
}

TEST(Codec, RefusesAFrameOfTinyValuesBeforeBuildingAnything) {
    const Frame frame = encodeRequest(ExtensionRequest{"x", {{"a", ServerArray(262'000, false)}}});
    // The frame has to be within the size limit, or its refusal would say nothing about the number
    // of values.
    ASSERT_LE(message(frame).size(), MAX_REQUEST_SIZE);
    // Counted after the frame is made, so that only what decodeRequest allocates can show.
    const std::size_t before = allocations::count();
    EXPECT_FALSE(decodeRequest(message(frame)));
    EXPECT_EQ(allocations::count() - before, 0U);
}

TEST(Codec, SkipsWhatARequestMayHoldBesideItsValues) {
    const ExtensionRequest request{"x", {{"a", ServerArray{1, "two"}}}};
    const std::string known(message(encodeRequest(request)));
    // Fields that wire.proto does not know, of every wire type, and a known number with another type.
    const std::string unknown = "\x48\x01\x51" + std::string(8, '\0') + "\x5d" + std::string(4, '\0') +
                                "\x63\x08\x01\x64" + nested(14, "\x2a\x01") + "\x28\x01";
    // The bytes hold fields 9 to 12 as a varint, 64 bits, 32 bits and a group, then field 14 with
    // a length, and at last field 5, which carries the extension, as a varint. The content of
    // field 14 would be malformed if it were read as fields. Neither order may disturb the
    // parameters.
    for (const std::string& bytes : {known + unknown, unknown + known}) {
        const std::optional<Request> decoded = decodeRequest(bytes);
        ASSERT_TRUE(decoded && std::holds_alternative<ExtensionRequest>(*decoded));
        EXPECT_EQ(std::get<ExtensionRequest>(*decoded).parameters, request.parameters);
    }
}

TEST(Codec, RefusesARequestThatIsCutShortMalformedOrTooDeep) {
    const std::string known(message(encodeRequest(ExtensionRequest{"x", {{"a", ServerArray{1, "two"}}}})));
    // The deepest that is still taken; 23 below is one level too many.
    EXPECT_TRUE(decodeRequest(arraysWithin(22)));
    // After the cut message come a length that does not end, a length of 5 before three bytes, a
    // group that is never closed and an end without a group. The literal with "abc" is split
    // because a hex escape would swallow those letters as digits. The last two cases would exhaust
    // the stack of a decoder that recurses without a bound.
    const std::string cases[] = {
        known.substr(0, known.size() - 1),
        known + "\x2a\xff",
        known + "\x2a\x05"
                "abc",
        known + "\x2b",
        known + "\x2c",
        arraysWithin(23),
        arraysWithin(100'000),
        std::string(1'000'000, '\x0b'),
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(decodeRequest(bytes)) << testing::PrintToString(bytes.substr(0, 40));
}

TEST(FrameReader, FindsTheMessagesHoweverTheStreamIsCut) {
    // An empty message is still a message, and 300 bytes are exactly what the reader below allows.
    // The frame of 301 breaks it, and nothing after that may be found.
    const std::vector<std::string> messages = {"one", "", std::string(300, 'x')};
    std::string stream;
    for (const std::string& message : messages)
        stream += *makeFrame(message);
    stream += *makeFrame(std::string(301, 'x')) + *makeFrame("unreachable");

    for (const std::size_t piece : {1, 3, 7, 1000}) {
        FrameReader reader(300);
        std::vector<std::string> found;
        for (std::size_t start = 0; start < stream.size(); start += piece) {
            reader.feed(stream.substr(start, piece));
            // One piece can complete several messages: the stream has 635 bytes, so a piece of
            // 1000 brings them all at once. Pieces of 1 and 3 cut even the four bytes of the
            // length.
            while (const auto message = reader.next())
                found.emplace_back(*message);
        }
        EXPECT_EQ(found, messages);
        EXPECT_TRUE(reader.isBroken());
    }
}

TEST(FrameReader, HoldsLittleMoreThanItHasNotGivenOut) {
    const std::string large = *makeFrame(std::string(100'000, 'x'));
    const std::string stream = large + *makeFrame("small") + large;
    FrameReader reader(MAX_REQUEST_SIZE);
    std::size_t waiting = 0;
    // Pieces do not line up with frames: the fifteenth, from 98,000 to 105,000, ends the first
    // large frame, holds the small one and begins the next.
    for (std::size_t start = 0; start < stream.size(); start += 7'000) {
        const std::string piece = stream.substr(start, 7'000);
        reader.feed(piece);
        waiting += piece.size();
        // Two bounds at once. With 63,000 bytes waiting the first would allow 126,000, but the
        // second stops at the 100,004 of the large frame.
        EXPECT_LE(reader.held(), std::max<std::size_t>(2 * waiting, 30)) << start;
        EXPECT_LE(reader.held(), std::max(waiting, large.size())) << start;
        while (const auto message = reader.next())
            waiting -= 4 + message->size();
    }
    EXPECT_EQ(reader.held(), 0U);
}

TEST(Crypto, Base64IsStrict) {
    const std::pair<std::string, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [plain, text] : cases) {
        const base::Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // Padding may be neither missing nor alone nor in the middle, and white space is not skipped.
    for (const char* text : {"Zg", "Zg=", "====", "=", " Zm9v", "Zm9v\n", "Z*9v", "Zg==Zg=="})
        EXPECT_FALSE(fromBase64(text)) << text;
}

// Double dots pass, but neither part may start with a dot. Endings of two and four letters pass
// here, those of one and six do not, nor does one with a digit. A newline at the end counts as a
// character too.
TEST(Protocol, KnowsAnEmailAddress) {
    for (const char* good : {"a@b.cd", "A.b-c_d@Mail.Example.INFO", "a..b@c..d.ef", "1@2..xy"})
        EXPECT_TRUE(protocol::isEmailAddress(good)) << good;
    for (const char* bad : {"", "a@b", "a.b@c", "@b.cd", ".a@b.cd", "a+b@c.de", "a@b@c.de", "a@.cd", "a@-b.cd", "a@b.c",
                            "a@b.museum", "a@b.c1", "a@b.cd\n"})
        EXPECT_FALSE(protocol::isEmailAddress(bad)) << bad;
}

} // namespace
} // namespace net
