/*
 * Reads a screen size from text, rejecting malformed or out-of-range sides, and turns sizes to
 * landscape.
 */
#include "platform/desktop/Options.h"

#include "platform/base/Files.h"

#include <fmt/core.h>

#include <charconv>

namespace desktop {

display::Size parseScreenSize(std::string_view text) {
    constexpr int SHORTEST = 200;
    constexpr int LONGEST = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        // Trailing characters stop the parser before the end. Empty or overflowing digits leave
        // pixels at 0, which the lower limit rejects.
        if (std::from_chars(digits.begin(), digits.end(), pixels).ptr != digits.end() || pixels < SHORTEST ||
            pixels > LONGEST)
            throw base::InputError(fmt::format("\"{}\" is not a screen size such as 1280x720, with sides from {} to {}",
                                               text, SHORTEST, LONGEST));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    // Without an "x" the second side is empty and so fails.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

// 720x1280 becomes 1280x720; a wide size is unchanged.
display::Size landscape(display::Size screen) {
    return {std::max(screen.width, screen.height), std::min(screen.width, screen.height)};
}

} // namespace desktop
