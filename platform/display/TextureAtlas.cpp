/*
 * Reads atlas documents into a sorted map of textures. addFile() reads the root for the picture's
 * name, makes the page and leaves the same text to addRegions(), which checks every region against
 * the page's size. The lookups by prefix rely on the map's order.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/display/TexturePage.h"
#include "platform/display/detail/Xml.h"

namespace display {

std::shared_ptr<TexturePage> TextureAtlas::addFile(const std::filesystem::path& xml) {
    const std::string text = base::readFile(xml);
    const std::filesystem::path picture =
        XmlReader(text, xml.native()).root("TextureAtlas").attribute("imagePath").value();
    // Only the file name of the attribute counts; a folder in it is dropped and the picture is
    // looked for beside the document.
    auto page = std::make_shared<TexturePage>(xml.parent_path() / picture.filename());
    addRegions(text, page, xml.native());
    return page;
}

void TextureAtlas::addRegions(std::string_view xml, const std::shared_ptr<TexturePage>& page, std::string_view source) {
    const XmlReader reader(xml, source);
    for (const pugi::xml_node node : reader.root("TextureAtlas").children("SubTexture")) {
        const std::string name = node.attribute("name").value();
        // Serves both the entry and its small copy, so both keep the same rule: at least one pixel
        // each way and wholly on the page. Touching the right or bottom edge is allowed.
        const auto regionOf = [&](pugi::xml_node element) {
            const Rect region{reader.number(element, "x"), reader.number(element, "y"), reader.number(element, "width"),
                              reader.number(element, "height")};
            if (region.width < 1 || region.height < 1 || region.x < 0 || region.y < 0 ||
                region.right() > page->size().width || region.bottom() > page->size().height)
                reader.fail(fmt::format("\"{}\" does not lie inside the picture", name));
            return region;
        };
        const pugi::xml_node smallCopy = node.child("SmallCopy");

        constexpr double LEAST_DENSITY = 0.01;
        const double density = reader.number(node, "density", 1);
        // Texture divides by the density to get its size in points, so it must stay clear of zero.
        if (density < LEAST_DENSITY)
            reader.fail(fmt::format("the density of \"{}\" is too low", name));
        // A later entry with the same name replaces the earlier one, even if that came from
        // another page.
        _textures.insert_or_assign(
            name, Texture(page, regionOf(node), density, name, smallCopy ? regionOf(smallCopy) : Rect{}));
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures;
    // Names with the same prefix stand side by side in the map, so the walk can stop at the first
    // other name. An empty prefix matches everything.
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry)
        textures.push_back(entry->second);
    return textures;
}

std::vector<std::string> TextureAtlas::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Texture& texture : getTextures(prefix))
        names.push_back(texture.name());
    return names;
}

} // namespace display
