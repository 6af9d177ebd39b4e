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

    /// Bytes `from` to `to` of a frame, to send as they are.
    static net::Frame piece(const net::Frame& frame, std::size_t from, std::size_t to = std::string::npos) {
        return std::make_shared<const std::string>(frame->substr(from, to - from));
    }

    /// Until the condition holds, the clients and the server move what they can, as time stands still.
    void await(const std::function<bool()>& condition) {
        repeatUntil(condition, [this] {
            loop.poll();
            server.poll();
        });
    }

    void wait(std::int64_t millis) {
        clock.advanceMicros(millis * 1000);
        server.poll();
    }

    base::Clock clock{1'700'000'000'000};
    TestServer server;
    net::EventLoop loop;
};

} // namespace server
