#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace api {

/// What goes to the server in place of a password.
class EncryptLib {
public:
    EncryptLib() = delete;

    /// SHA-256 of the salt's bytes and the password as UTF-16LE, in lower-case hex. None when the salt is not Base64.
    static std::optional<std::string> EncryptPassword(std::string_view password, std::string_view salt);
    /// 32 random bytes in Base64.
    static std::string GenerateSalt();
};

} // namespace api
