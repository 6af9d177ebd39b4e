#include "platform/net/Address.h"
#include "platform/net/Codec.h"
#include "platform/net/Crypto.h"
#include "platform/net/Protocol.h"

#include <gmock/gmock.h>

namespace net {
namespace {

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
    EXPECT_EQ(decoded.get<int>("long"), std::nullopt);
    EXPECT_EQ(decoded.get<int>("Int"), std::nullopt);
    EXPECT_EQ(decoded.objectsIn("a").size(), 2U);
}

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

TEST(FrameReader, FindsTheMessagesHoweverTheStreamIsCut) {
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
    for (std::size_t start = 0; start < stream.size(); start += 7'000) {
        const std::string piece = stream.substr(start, 7'000);
        reader.feed(piece);
        waiting += piece.size();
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
    for (const char* text : {"Zg", "Zg=", "====", "=", " Zm9v", "Zm9v\n", "Z*9v", "Zg==Zg=="})
        EXPECT_FALSE(fromBase64(text)) << text;
}

TEST(Protocol, KnowsAnEmailAddress) {
    for (const char* good : {"a@b.cd", "A.b-c_d@Mail.Example.INFO", "a..b@c..d.ef", "1@2..xy"})
        EXPECT_TRUE(protocol::isEmailAddress(good)) << good;
    for (const char* bad : {"", "a@b", "a.b@c", "@b.cd", ".a@b.cd", "a+b@c.de", "a@b@c.de", "a@.cd", "a@-b.cd", "a@b.c",
                            "a@b.museum", "a@b.c1", "a@b.cd\n"})
        EXPECT_FALSE(protocol::isEmailAddress(bad)) << bad;
}

} // namespace
} // namespace net
