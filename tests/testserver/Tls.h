#pragma once

#include "platform/net/EventLoop.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace testserver {

/// A self-signed certificate for names such as "IP:127.0.0.1,DNS:localhost", with its key, as the files STEM.pem and
/// STEM.key. The key is on P-256, as the docs make one.
net::Identity makeIdentity(const std::filesystem::path& stem, const char* names);

/// What a TLS 1.3 client sends first. A server answers it whoever sends it, as often as it is sent.
std::string clientHello();
/// A TLS record that holds only the header of a ClientHello, which announces 131,000 bytes that never come.
std::string clientHelloHeader();
/// What a TLS 1.3 client sends first when it offers x25519 and P-256 with no key share: the server asks again, with a
/// HelloRetryRequest, for a hello that has one.
std::string clientHelloWithoutKeyShare();
/// The same as clientHelloHeader(), as a client sends it for its second hello.
std::string secondClientHelloHeader();
/// Whether the first of what a server sends is a HelloRetryRequest, which asks the client for another hello.
bool isHelloRetryRequest(std::string_view answer);

} // namespace testserver
