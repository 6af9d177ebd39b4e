#pragma once

#include "platform/net/EventLoop.h"

#include <filesystem>
#include <string>

namespace testserver {

/// A self-signed certificate for a name such as "IP:127.0.0.1", and its key, written beside each other at that stem.
net::Identity makeIdentity(const std::filesystem::path& stem, const char* name);

/// What a TLS client sends first. A server answers it whoever sends it, as often as it is sent.
std::string clientHello();

} // namespace testserver
