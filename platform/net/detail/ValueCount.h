#pragma once

#include <string_view>

namespace net::detail {

/// Whether the bytes of a wire.Request hold at most `maxValues` wire.Value messages, at any depth, and nest messages
/// no deeper than `maxDepth`. It reads them where they lie, builds nothing and stops at the first value too many, so a
/// frame of countless tiny values costs little to refuse. Bytes that it cannot walk to their end are refused as well.
bool holdsAtMostValues(std::string_view request, int maxValues, int maxDepth);

} // namespace net::detail
