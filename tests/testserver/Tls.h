#pragma once

#include "platform/net/EventLoop.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
/// The groups of the key shares in a ClientHello that comes whole in one record, as clientHello() does.
std::vector<std::uint16_t> keyShareGroups(std::string_view hello);

} // namespace testserver
