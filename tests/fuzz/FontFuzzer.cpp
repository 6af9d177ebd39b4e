#include "platform/display/BitmapFont.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

/// A font document is either refused, or a text in it can be laid out, clipped and drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace display;
    static const Texture page = Texture::fromBitmap(Bitmap(64, 64, Pixel::of(WHITE)));
    try {
        BitmapFont font(page, std::string(data, data + size), "font");
        font.face = "fuzzed";
        BitmapFont::registerFont(std::move(font));

        Sprite box;
        box.clipRect = Rect{1, 1, 6, 6};
        box.add<TextField>(8, 8, "AVA! 10 \"é\"\n#$", "fuzzed", 4);
        RenderTexture(8, 8, 1).draw(box);
    } catch (const base::InputError&) {
    }
    return 0;
}
