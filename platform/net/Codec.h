#pragma once

#include "platform/net/Frame.h"
#include "platform/net/Messages.h"

// Between plain values and the bytes that wire.proto describes. Decoding gives none for anything malformed.
namespace net {

Frame encodeRequest(const Request& request);
std::optional<Request> decodeRequest(std::string_view message);

Frame encodeReply(const Reply& reply);
std::optional<Reply> decodeReply(std::string_view message);

/// For keeping an object in a store.
base::Bytes encodeObject(const ServerObject& object);
std::optional<ServerObject> decodeObject(const base::Bytes& bytes);

} // namespace net
