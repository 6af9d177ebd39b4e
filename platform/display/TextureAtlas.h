#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace display {

/// Textures by name, from any number of atlas pages.
class TextureAtlas {
public:
    /// Adds the regions of an atlas document, whose picture lies beside it, and returns their page.
    /// Throws base::InputError.
    std::shared_ptr<TexturePage> addFile(const std::filesystem::path& xml);
    /// Adds the regions that `xml` describes of `page`. `source` names the document in errors.
    void addRegions(std::string_view xml, const std::shared_ptr<TexturePage>& page, std::string_view source);

    /// None for an unknown name.
    Texture getTexture(std::string_view name) const;
    /// All whose names begin with the prefix, in the order of their names.
    std::vector<Texture> getTextures(std::string_view prefix = "") const;
    /// In ascending order.
    std::vector<std::string> getTextureNames(std::string_view prefix = "") const;

private:
    std::map<std::string, Texture, std::less<>> _textures;
};

} // namespace display
