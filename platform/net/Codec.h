#pragma once

#include "platform/net/Frame.h"
#include "platform/net/Messages.h"

// Between plain values and the bytes that wire.proto describes. Decoding gives none for anything malformed.
namespace net {

/// The most wire.Value messages that a request may hold, at any depth; a request of more is malformed. The game's
/// largest is a batch of the tracked events of one visit, each an object of four to six fields and so seven values at
/// most, and a photo score holds a handful. This takes 2,340 events, more than four times the 500 that the server keeps
/// of a batch, since the game sends what it has collected offline in one go. A frame of 1 MiB could hold 260,000 tiny
/// values, which are refused before they take the time to be built.
inline constexpr int MAX_REQUEST_VALUES = 16'384;

Frame encodeRequest(const Request& request);
std::optional<Request> decodeRequest(std::string_view message);

Frame encodeReply(const Reply& reply);
std::optional<Reply> decodeReply(std::string_view message);

/// For keeping an object in a store.
base::Bytes encodeObject(const ServerObject& object);
std::optional<ServerObject> decodeObject(const base::Bytes& bytes);

} // namespace net
