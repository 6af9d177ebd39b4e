/*
 * Plays a whole session of the client against a server that can't be relied on. Each step either
 * performs a player's action or delivers a damaged reply through a fake channel, then polls the
 * network. The channels record what the client sends, and at the end every recorded message must
 * decode and be free of the plain password.
 */
#include "api/com/APIManager.h"
#include "platform/base/Clock.h"
#include "platform/desktop/SqliteStorage.h"
#include "platform/display/Display.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "tests/fuzz/Spoiler.h"
#include "tests/testserver/FakeChannel.h"
#include "tests/testserver/Samples.h"

namespace {

using namespace testserver;
using net::ServerArray;
using net::ServerObject;

constexpr int MAX_STEPS = 16;

// One or more well-formed replies of each kind the client is to meet. Pictures have either the
// full size of their format or just 16 bytes, which keeps most inputs quick.
std::vector<net::Reply> makeReplies(bool withWholePictures) {
    namespace protocol = net::protocol;
    const auto pixels = [=](const protocol::PictureFormat& format) {
        return base::Bytes(withWholePictures ? format.byteCount() : 16, 200);
    };
    const auto picture = [&](const protocol::PictureFormat& format) {
        return ServerObject{{"DataID", "7"}, {"Tag", format.tag}, {"Data", pixels(format)}};
    };
    // The same list goes under both names that the player's actions ask for, so those requests
    // find data.
    const ServerArray list{ServerObject{{"Username", "barista"},
                                        {"Score", 500},
                                        {"ID", "7"},
                                        {"Rank", 1},
                                        {"DateTime", std::int64_t{1}},
                                        {"ImageData", pixels(protocol::THUMBNAIL)}}};
    const ServerObject lists{{"facesnaphighscores", list}, {"highscores", list}};
    const ServerObject entry{
        {"DataInt", 500},
        {"DataID", "7"},
        {"Rank", 1},
        {"DataBinary", ServerArray{picture(protocol::THUMBNAIL), picture(protocol::OLD_FULL_PICTURE)}}};
    return {
        net::Login{"Guest#1", true},
        net::Login{"barista", false, {{"UserID", 3}}},
        net::LoginError{"BADUSRPWD"},
        net::Logout{},
        net::RoomJoin{samples::GAME, lists},
        net::RoomJoin{"Lobby"},
        net::RoomJoinError{"No."},
        net::RoomVariablesUpdate{samples::GAME, lists},
        net::ExtensionResponse{"usersalt", {{"PasswordSalt", samples::SALT}}},
        net::ExtensionResponse{"signup", {{"ReturnValue", "SUCCESS"}}},
        net::ExtensionResponse{"tracking", {{"PlayerGUID", "me"}, {"PlayerVID", 4}}},
        net::ExtensionResponse{
            "playerdata",
            {{"Type", "highscore"}, {"Username", "barista"}, {"DateTime", std::int64_t{1}}, {"Data", entry}}},
        net::ExtensionResponse{"facesnapimages", {{"Images", ServerArray{picture(protocol::FULL_PICTURE)}}}},
    };
}

// Works on a copy, as both sets are built once and shared by all inputs. Only replies that carry
// free-form fields have some of them dropped or replaced; the others pass unchanged, though their
// bytes may still be altered later.
net::Reply spoiledReply(Spoiler& input) {
    static const std::vector<net::Reply> whole = makeReplies(true);
    static const std::vector<net::Reply> light = makeReplies(false);
    net::Reply reply = input.pick(input.wantsPicture() ? whole : light);
    std::visit(net::Overloaded{
                   [&](net::Login& login) { input.spoil(login.data); },
                   [&](net::RoomJoin& join) { input.spoil(join.variables); },
                   [&](net::RoomVariablesUpdate& update) { input.spoil(update.changed); },
                   [&](net::ExtensionResponse& answer) { input.spoil(answer.parameters); },
                   [](auto&) {},
               },
               reply);
    return reply;
}

// Login and signup both use this text, so one search at the end covers both.
constexpr const char* PASSWORD = "the plain password 1";

// An input selects an action by its position, so adding or moving entries changes what saved
// inputs do.
const std::vector<void (*)(api::APIManager&)> PLAYER_ACTIONS = {
    [](api::APIManager& client) { client.connect(); },
    [](api::APIManager& client) { client.login("barista", PASSWORD); },
    [](api::APIManager& client) { client.signup("barista", PASSWORD, "barista@example.com"); },
    [](api::APIManager& client) { client.logout(); },
    [](api::APIManager& client) { client.submitScore("game", 500, nullptr); },
    [](api::APIManager& client) { client.requestPictures("game", {"7"}); },
    [](api::APIManager& client) { client.getGameVars(samples::GAME, "facesnaphighscores"); },
    [](api::APIManager& client) { client.getGameVars(samples::GAME, "highscores"); },
};

} // namespace

/// Whatever the server sends and whatever the player does meanwhile, the client lives, and keeps the password to
/// itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The client is declared after the clock, display, services and network and is therefore
    // destroyed before them.
    base::Clock clock;
    display::Display display({700, 480});
    services::Services services;
    // Kept in memory, so nothing stored by one input reaches the next.
    services.storage = std::make_shared<desktop::SqliteStorage>(":memory:");
    std::vector<std::shared_ptr<FakeChannel>> channels;
    // Each connection gets a new channel. The vector shares ownership, so what was sent stays
    // readable after the network has let go of a channel.
    net::Network network([&] { return channels.emplace_back(std::make_shared<FakeChannel>()); });

    api::APIManager client;
    client.userAgreedToTerms();
    // Must come before the loop, which delivers to channels.back() and so needs a channel to be
    // open already.
    client.init(samples::GAME);

    Spoiler input(data, size);
    for (int step = 0; step < MAX_STEPS && input.remaining_bytes() > 0; ++step) {
        // About one step in three is the player's. Otherwise the server speaks: a Welcome while
        // the client is still connecting, so that the session gets past the handshake, and a
        // spoiled reply after that.
        if (input.oneIn(3))
            input.pick(PLAYER_ACTIONS)(client);
        else
            channels.back()->receive(
                input.bytesFor(net::encodeReply(client.isConnecting() ? net::Welcome{} : spoiledReply(input))));
        // Runs after each step, so that the client can react to one event before the next arrives.
        network.poll();
    }

    // Covers the earlier channels as well as the latest, since a session may connect several
    // times.
    for (const auto& channel : channels) {
        for (const std::string& message : channel->sent) {
            if (!net::decodeRequest(message) || message.find(PASSWORD) != std::string::npos)
                std::abort();
        }
    }
    return 0;
}
