#pragma once

#include "platform/ui/text/TextFormat.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ui {

/// Makes a TrueType or OpenType file answer to a family name. Throws base::InputError.
void registerFont(const std::string& family, const std::filesystem::path& file);

/// A character's shape, as coverage from 0 to 255.
struct GlyphImage {
    /// Where the top left corner lies, seen from the pen on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One registered face. Its measures are unhinted, so a text breaks alike at every resolution.
class Font {
public:
    /// The format's font, or another registered one when that lacks the character. Throws std::logic_error when no
    /// font is registered.
    static Font& find(const TextFormat& format, char32_t character);

    virtual ~Font() = default;

    /// How far the pen moves, at size 1.
    virtual double advance(char32_t character) = 0;
    /// What is added to the advance between two neighbours, at size 1.
    virtual double kerning(char32_t first, char32_t second) = 0;
    /// Valid until the next call.
    virtual const GlyphImage& glyph(char32_t character, int pixelSize) = 0;
};

} // namespace ui
