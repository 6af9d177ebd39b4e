#pragma once

#include "platform/display/Bitmap.h"
#include "platform/net/Messages.h"

/// Well-formed messages, and a picture, to send as they are or to spoil.
namespace testserver::samples {

inline constexpr const char* GAME = "Perkwell";
/// Stands for a password's hash.
inline const std::string HASH(64, 'a');
inline const std::string SALT = std::string(43, 'A') + '=';

/// Opaque, 480 by 360, and unlike that of any other seed.
display::Bitmap photo(int seed = 0);

net::LoginRequest guestLogin();
net::LoginRequest login(const std::string& name, const std::string& hash = HASH);
/// The e-mail address is the name at example.com.
net::ExtensionRequest signup(const std::string& name);
net::ExtensionRequest salt(const std::string& name);
net::ExtensionRequest score(int points, const display::Bitmap* picture = nullptr);
net::ExtensionRequest pictures(const std::vector<std::string>& ids);
/// For a command that has no answer, with a text of that length, which the server reads whole and drops.
net::ExtensionRequest ignored(std::size_t textLength);
net::ServerObject trackedEvent(const std::string& player = "", int visit = -1);

} // namespace testserver::samples
