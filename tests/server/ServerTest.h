#pragma once

#include "platform/base/Clock.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/TestServer.h"

#include <gmock/gmock.h>

namespace server {

using namespace testserver;
using net::ServerObject;

class ServerTest : public testing::Test {
protected:
    std::unique_ptr<Peer> connect() {
        return std::make_unique<Peer>(loop, server.address(), [this] { server.poll(); });
    }

    std::unique_ptr<Peer> guest() {
        auto peer = connect();
        peer->ask<net::Login>(samples::guestLogin());
        return peer;
    }

    /// Signed up, if need be, and logged in.
    std::unique_ptr<Peer> user(const std::string& name) {
        auto peer = connect();
        peer->call(samples::signup(name));
        peer->ask<net::Login>(samples::login(name));
        return peer;
    }

    static ServerObject join(Peer& peer) {
        return peer.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME}).variables;
    }

    static net::ExtensionRequest with(net::ExtensionRequest request, const char* key, net::Value value) {
        request.parameters.put(key, std::move(value));
        return request;
    }

    base::Clock clock{1'700'000'000'000};
    TestServer server;
    net::EventLoop loop;
};

} // namespace server
