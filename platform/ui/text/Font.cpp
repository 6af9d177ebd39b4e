/*
 * Measures and draws characters through SDL_ttf. Font::find() picks from one process-wide list
 * that registerFont() fills, and the caller then asks that font for advances, kerning and glyph
 * images. Each font opens its file twice, so that changing the size for drawing leaves the
 * measuring face at its fixed size. Measures and images are cached per font, and at least one font
 * must be registered before the first find().
 */
#include "platform/ui/text/Font.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ui {
namespace {

/// Large enough that whole pixels are exact measures.
constexpr int MEASURING_SIZE = 1000;
constexpr std::size_t GLYPH_CACHE_BYTES = 4 << 20;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Face openFace(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!face)
        throw base::InputError("cannot read the font " + file.string() + ": " + TTF_GetError());
    // Hinting fits outlines to the pixel grid of one size, so measures taken with it would not
    // scale evenly to other sizes.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

class TrueTypeFont final : public Font {
public:
    TrueTypeFont(std::string family, const std::filesystem::path& file)
        : _family(std::move(family)), _measuring(openFace(file)), _drawing(openFace(file)) {}

    const std::string& family() const { return _family; }
    bool has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }

    double advance(char32_t character) override {
        const auto [entry, isNew] = _advances.try_emplace(character);
        if (isNew)
            TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<double>(entry->second) / MEASURING_SIZE;
    }

    // The library's own query knows only the old kerning table, so the pair is measured.
    double kerning(char32_t first, char32_t second) override {
        // The bars and the letters' own widths cancel out, which leaves the pair's adjustment.
        // With bars 200 wide, letters 700 wide and a pair drawn together by 80, the sum is 1720 -
        // 1100 - 1100 + 400 = -80, or -0.08 at size 1.
        const auto [entry, isNew] = _kernings.try_emplace({first, second});
        if (isNew)
            entry->second = fenced({first, second}) - fenced({first}) - fenced({second}) + fenced({});
        return static_cast<double>(entry->second) / MEASURING_SIZE;
    }

    const GlyphImage& glyph(char32_t character, int pixelSize) override {
        // Emptying comes before the lookup, so the image returned below survives this call, though
        // not necessarily the next. The total may pass the limit by one image before it is
        // emptied.
        if (_glyphBytes > GLYPH_CACHE_BYTES) {
            _glyphs.clear();
            _glyphBytes = 0;
        }
        const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize});
        if (isNew) {
            entry->second = render(character, pixelSize);
            _glyphBytes += entry->second.coverage.size();
        }
        return entry->second;
    }

private:
    /// The text's width between two bars, which keep overhanging letters out of the measure.
    int fenced(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(_measuring.get(), base::encodeUtf8(U"|" + text + U"|").c_str(), &width, nullptr);
        return width;
    }

    GlyphImage render(char32_t character, int pixelSize) {
        TTF_Font* face = _drawing.get();
        if (std::exchange(_drawingSize, pixelSize) != pixelSize)
            TTF_SetFontSize(face, pixelSize);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
        // The palette of a shaded glyph runs from background to ink, so its indices are the coverage.
        const Surface surface(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                              SDL_FreeSurface);
        if (!surface)
            return {};
        // The surface begins at the pen, or further left for an overhanging glyph, and its first
        // row lies at the ascent, or higher for a taller glyph.
        GlyphImage image{std::min(left, 0), -std::max(top, TTF_FontAscent(face)), surface->w, 0, {}};
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
            const bool isBlank = std::all_of(row, row + surface->w, [](std::uint8_t ink) { return ink == 0; });
            // Blank rows are dropped at the top only: with an ascent of 9 and two blank rows,
            // `top` goes from -9 to -7. Once a row has ink, later blank ones are kept.
            if (isBlank && image.coverage.empty()) {
                ++image.top;
                continue;
            }
            image.coverage.insert(image.coverage.end(), row, row + surface->w);
            ++image.height;
        }
        return image;
    }

    std::string _family;
    Face _measuring;
    Face _drawing;
    // Has to equal the size that openFace() sets, or render() could skip a size change that the
    // face needs.
    int _drawingSize = MEASURING_SIZE;
    std::map<char32_t, int> _advances;
    std::map<std::pair<char32_t, char32_t>, int> _kernings;
    std::map<std::pair<char32_t, int>, GlyphImage> _glyphs;
    std::size_t _glyphBytes = 0;
};

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        // Members are destroyed after this body, so without the explicit clear the faces would be
        // closed after the library has shut down.
        fonts.clear();
        TTF_Quit();
    }

    TrueTypeFont* named(const std::string& family) const {
        const auto found = std::ranges::find(fonts, family, &TrueTypeFont::family);
        return found != fonts.end() ? found->get() : nullptr;
    }

    // In order of registration, which find() relies on for its fallbacks. Holding pointers keeps a
    // font's address unchanged while the list grows, so layouts can keep a Font*.
    std::vector<std::unique_ptr<TrueTypeFont>> fonts;
};

Library& library() {
    static Library instance;
    return instance;
}

} // namespace

void registerFont(const std::string& family, const std::filesystem::path& file) {
    // A name that is taken keeps its first file, and the new file is not opened. When a file
    // cannot be read, the constructor throws before the list changes.
    if (!library().named(family))
        library().fonts.push_back(std::make_unique<TrueTypeFont>(family, file));
}

Font& Font::find(const TextFormat& format, char32_t character) {
    const auto& fonts = library().fonts;
    if (fonts.empty())
        throw std::logic_error("no font is registered");
    TrueTypeFont* wanted = format.bold ? library().named(format.family + "Bold") : nullptr;
    if (!wanted)
        wanted = library().named(format.family);
    if (wanted && wanted->has(character))
        return *wanted;
    const auto other = std::ranges::find_if(fonts, [&](const auto& font) { return font->has(character); });
    return other != fonts.end() ? **other : *fonts.front();
}

} // namespace ui
