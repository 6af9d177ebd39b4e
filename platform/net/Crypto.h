#pragma once

#include "platform/base/Files.h"

#include <optional>
#include <span>

// These throw std::runtime_error when the machine cannot do the work.
namespace net {

using ByteSpan = std::span<const std::uint8_t>;

/// Fit for secrets.
base::Bytes randomBytes(std::size_t count);

base::Bytes sha256(ByteSpan bytes);
/// A 32-byte key. Each step of `cost` doubles the time and the memory; 15 takes 32 MiB.
base::Bytes scrypt(std::string_view secret, ByteSpan salt, int cost);
/// Takes as long wherever the two differ.
bool equalSecrets(ByteSpan a, ByteSpan b);

/// Two lower-case digits a byte.
std::string toHex(ByteSpan bytes);
/// The standard alphabet, padded with "=".
std::string toBase64(ByteSpan bytes);
/// None unless the text is just what toBase64() would write.
std::optional<base::Bytes> fromBase64(std::string_view text);

} // namespace net
