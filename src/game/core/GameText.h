/*
 * Defines the game's bitmap fonts and a text field that uses them. A font carries two names but
 * one size, so switching to double-size art changes the font's name and leaves the layout as it
 * is.
 */
#pragma once

#include "game/core/Hd.h"
#include "platform/display/TextField.h"

#include <array>
#include <string_view>

namespace game {

/// A bitmap font with its double-size partner.
struct Font {
    // These are views, so the names must outlive the font; the literals below do.
    std::string_view standard;
    std::string_view doubleSize;
    double size;

    std::string_view name() const { return hd::pick(standard, doubleSize); }
};

namespace fonts {
inline constexpr Font REGULAR_20{"ArchD20Reg", "ArchD40Reg", 20};
inline constexpr Font REGULAR_24{"ArchD24Reg", "ArchD48Reg", 24};
inline constexpr Font BOLD_22{"ArchD22Bold", "ArchD44Bold", 22};
inline constexpr Font BOLD_24{"ArchD24Bold", "ArchD48Bold", 24};
inline constexpr Font DIGITS_36{"ArchD36BoldNums", "ArchD72BoldNums", 36};
// A font added above must be listed here as well.
inline constexpr std::array ALL{REGULAR_20, REGULAR_24, BOLD_22, BOLD_24, DIGITS_36};
} // namespace fonts

/// White text that takes no touches.
class GameText : public display::TextField {
public:
    GameText(double width, double height, const Font& font, std::string text = "")
        : TextField(width, height, std::move(text), font.name(), font.size) {
        touchable = false;
    }
};

} // namespace game
