/*
 * Wraps OpenSSL's random bytes, hashing, key derivation and Base64 in functions that take spans
 * and return values. Failures of the first three become exceptions through one check, while Base64
 * text that does not decode gives an empty result.
 */
#include "platform/net/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace net {
namespace {

constexpr std::size_t DIGEST_SIZE = 32;

void require(int status, const std::string& job) {
    // OpenSSL reports success as exactly 1; failure may be 0 or negative, so testing for zero
    // would miss some.
    if (status != 1)
        throw std::runtime_error("OpenSSL cannot " + job);
}

} // namespace

base::Bytes randomBytes(std::size_t count) {
    base::Bytes bytes(count);
    require(RAND_bytes(bytes.data(), static_cast<int>(count)), "make random bytes");
    return bytes;
}

base::Bytes sha256(ByteSpan bytes) {
    base::Bytes digest(DIGEST_SIZE);
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr), "compute SHA-256");
    return digest;
}

base::Bytes scrypt(std::string_view secret, ByteSpan salt, int cost) {
    constexpr std::uint64_t BLOCK_SIZE = 8;
    constexpr std::uint64_t MAX_MEMORY = 1U << 30U;
    base::Bytes key(DIGEST_SIZE);
    // Memory is about 128 * 8 * 2^cost bytes. Cost 19 takes 512 MiB; cost 20 needs slightly more
    // than the 1 GiB allowed, so it throws.
    require(EVP_PBE_scrypt(secret.data(), secret.size(), salt.data(), salt.size(), std::uint64_t{1} << cost, BLOCK_SIZE,
                           1, MAX_MEMORY, key.data(), key.size()),
            "compute scrypt");
    return key;
}

bool equalSecrets(ByteSpan a, ByteSpan b) {
    // The sizes must match first, since CRYPTO_memcmp() reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string toHex(ByteSpan bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += DIGITS[byte >> 4U];
        text += DIGITS[byte & 15U];
    }
    return text;
}

std::string toBase64(ByteSpan bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 8. The encoder also
    // writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<base::Bytes> fromBase64(std::string_view text) {
    base::Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
    // The decoder counts the padding as bytes, and forgives blanks.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Also catches the decoder's -1 for broken text.
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    // Encoding again exposes the forgiven forms: "QR==" decodes to the same byte as "QQ==", so
    // only the latter is accepted.
    return toBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

} // namespace net
