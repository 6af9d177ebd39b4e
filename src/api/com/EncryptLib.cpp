/*
 * Turns a password and a Base64 salt into a hex digest and makes new salts; nothing is kept
 * between calls, so the same digest needs the same salt again.
 */
#include "api/com/EncryptLib.h"

#include "platform/base/Text.h"
#include "platform/net/Crypto.h"
#include "platform/net/Protocol.h"

#include <algorithm>

namespace api {
namespace {

base::Bytes StringToUTF16ByteArray(std::string_view text) {
    base::Bytes bytes;
    const auto appendUnit = [&bytes](char32_t unit) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8U));
    };
    constexpr char32_t FIRST_PAIRED = 0x10000;
    for (const char32_t letter : base::decodeUtf8(text)) {
        if (letter < FIRST_PAIRED) {
            appendUnit(letter);
        } else {
            // U+1F600 becomes 0xD83D and 0xDE00, stored as 3D D8 00 DE. The low ten bits need no
            // subtraction, because 0x10000 has none of them set.
            appendUnit(0xD800 + ((letter - FIRST_PAIRED) >> 10U));
            appendUnit(0xDC00 + (letter & 0x3FFU));
        }
    }
    return bytes;
}

} // namespace

std::optional<std::string> EncryptLib::EncryptPassword(std::string_view password, std::string_view salt) {
    std::optional<base::Bytes> bytes = net::fromBase64(salt);
    if (!bytes)
        return std::nullopt;
    // The salt's bytes come first; swapping the order would change every digest.
    std::ranges::copy(StringToUTF16ByteArray(password), std::back_inserter(*bytes));
    return net::toHex(net::sha256(*bytes));
}

std::string EncryptLib::GenerateSalt() {
    return net::toBase64(net::randomBytes(net::protocol::SALT_SIZE));
}

} // namespace api
