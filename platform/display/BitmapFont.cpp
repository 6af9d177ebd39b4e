/*
 * Turns a BMFont document and its page texture into glyphs and kerning pairs, and keeps registered
 * fonts in one list for the whole process. A lookup by face shares ownership, so a replaced font
 * lives on while somebody holds it.
 */
#include "platform/display/BitmapFont.h"

#include "platform/display/detail/Xml.h"

#include <algorithm>

namespace display {
namespace {

// Built at the first call. The order matters, since an empty name picks the front.
std::vector<std::shared_ptr<const BitmapFont>>& registeredFonts() {
    static std::vector<std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

} // namespace

BitmapFont::BitmapFont(const Texture& page, std::string_view xml, std::string_view source) {
    const XmlReader reader(xml, source);
    const pugi::xml_node font = reader.root("font");
    face = font.child("info").attribute("face").value();
    // BMFont can write a negative size; -32 counts as 32.
    size = std::abs(reader.number(font.child("info"), "size"));
    lineHeight = reader.number(font.child("common"), "lineHeight");
    if (face.empty() || size < 1 || lineHeight <= 0)
        reader.fail("the font needs a face name, a size and a line height");
    if (!page)
        reader.fail("the font's page texture is missing");

    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const auto number = [&](const char* attribute) { return reader.number(node, attribute); };
        _glyphs[node.attribute("id").as_uint()] = {
            page.cut({number("x"), number("y"), number("width"), number("height")}),
            {number("xoffset"), number("yoffset")},
            number("xadvance")};
    }
    // A font without kernings adds nothing here, as pugixml gives an empty node with no children.
    for (const pugi::xml_node node : font.child("kernings").children("kerning"))
        _kernings[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
            reader.number(node, "amount");
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    // The pair is ordered: A before V says nothing about V before A.
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

void BitmapFont::registerFont(BitmapFont font) {
    // The new font goes to the end even when it replaces one, which can change what an empty name
    // finds.
    std::erase_if(registeredFonts(), [&](const auto& other) { return other->face == font.face; });
    registeredFonts().push_back(std::make_shared<BitmapFont>(std::move(font)));
}

// With nothing registered, even an empty name throws.
std::shared_ptr<const BitmapFont> BitmapFont::named(std::string_view face) {
    for (const auto& font : registeredFonts())
        if (face.empty() || font->face == face)
            return font;
    throw base::InputError(fmt::format("there is no bitmap font \"{}\"", face));
}

} // namespace display
