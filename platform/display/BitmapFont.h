#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace display {

/// Glyphs cut from one texture, as a BMFont document in XML describes them. All measures are in points at `size`.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        Point offset;
        double advance = 0;
    };

    /// `source` names the document in errors. Throws base::InputError.
    BitmapFont(const Texture& page, std::string_view xml, std::string_view source);

    std::string face;
    double size = 0;
    double lineHeight = 0;
    Smoothing smoothing = Smoothing::Bilinear;

    /// None for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

    /// Makes the font known to text fields under its face name.
    static void registerFont(BitmapFont font);
    /// An empty name means the first that was registered. Throws base::InputError for an unknown one.
    static std::shared_ptr<const BitmapFont> named(std::string_view face);

private:
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace display
