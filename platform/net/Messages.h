#pragma once

#include "platform/net/ServerObject.h"

// The messages of wire.proto as plain values.
namespace net {

inline constexpr std::uint32_t PROTOCOL_VERSION = 1;

struct Hello {
    std::uint32_t version = PROTOCOL_VERSION;
};
struct LoginRequest {
    std::string userName;
    std::string password;
    std::string zone;
};
struct LogoutRequest {};
struct JoinRoomRequest {
    std::string room;
};
struct ExtensionRequest {
    std::string command;
    ServerObject parameters;
    /// Empty for the zone.
    std::string room;
};

/// What a client sends.
using Request = std::variant<Hello, LoginRequest, LogoutRequest, JoinRoomRequest, ExtensionRequest>;

struct Welcome {};
struct Login {
    std::string userName;
    bool isGuest = false;
    ServerObject data;
};
struct LoginError {
    std::string message;
};
struct Logout {};
struct ExtensionResponse {
    std::string command;
    ServerObject parameters;
};
struct RoomJoin {
    std::string room;
    ServerObject variables;
};
struct RoomJoinError {
    std::string message;
};
struct RoomVariablesUpdate {
    std::string room;
    ServerObject changed;
};

/// What a server sends.
using Reply =
    std::variant<Welcome, Login, LoginError, Logout, ExtensionResponse, RoomJoin, RoomJoinError, RoomVariablesUpdate>;

/// Makes one visitor for std::visit of several lambdas.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace net
