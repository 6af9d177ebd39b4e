/*
 * Feeds arbitrary bytes to the atlas reader and aborts if a region it accepted reaches beyond the
 * page.
 */
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"

#include <cstdlib>

/// An atlas document is either refused, or all its regions lie on the page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int SIDE = 2048;
    // Built once and shared, since a bitmap of this size for each input would slow the fuzzer
    // down.
    static const auto page = std::make_shared<display::TexturePage>(display::Bitmap(SIDE, SIDE));
    try {
        display::TextureAtlas atlas;
        atlas.addRegions(std::string(data, data + size), page, "atlas");
        for (const display::Texture& texture : atlas.getTextures()) {
            const display::Rect region = texture.region();
            // Negated as a whole, so that a NaN, which fails every comparison, would abort too.
            if (!(region.x >= 0 && region.y >= 0 && region.right() <= SIDE && region.bottom() <= SIDE))
                std::abort();
        }
    } catch (const base::InputError&) {
    }
    return 0;
}
