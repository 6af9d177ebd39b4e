/*
 * Looks up the theme's pictures and turns them into skins. Stock art comes from the theme's own
 * atlas and the online layer's art from Assets; both lookups pass through required, so a missing
 * picture throws instead of yielding an empty texture. The free functions at the end wrap a
 * texture or a colour in a new display object on each call.
 */
#include "api/theme/ThemeSkins.h"

#include "api/Assets.h"
#include "platform/display/Image.h"
#include "platform/ui/images/TiledImage.h"

namespace api {
namespace {

// Passes a usable texture through unchanged and throws InputError with the picture's name for an
// empty one.
display::Texture required(display::Texture texture, std::string_view name) {
    if (!texture)
        throw base::InputError("the online layer's art lacks the picture \"" + std::string(name) + "\"");
    return texture;
}

display::Texture ztRegion(std::string_view name) {
    return required(Assets::getTexture(name), name);
}

} // namespace

display::TextureAtlas ThemeSkins::loadAtlas() {
    display::TextureAtlas atlas;
    atlas.addFile(base::assetDirectory() / "embedded/api/theme.xml");
    return atlas;
}

display::Texture ThemeSkins::region(std::string_view name) const {
    return required(_atlas.getTexture(name), name);
}

ui::Scale9Textures ThemeSkins::three(std::string_view name, ThreeSlices slices) const {
    return ui::Scale9Textures::threeSlice(region(name), slices.direction, slices.first, slices.second);
}

// Takes the grid in unscaled units and converts it to the texture's. At a texture scale of 0.5 the
// factor is 2, so {20, 7, 20, 20} becomes {40, 14, 40, 40}. The scale must not be zero.
ui::Scale9Textures ThemeSkins::ztNine(std::string_view name, const ui::Rect& grid) {
    const double factor = 1 / Assets::textureScale();
    return {ztRegion(name), display::Matrix{.a = factor, .d = factor}.apply(grid)};
}

ui::Scale9Textures ThemeSkins::ztThree(std::string_view name, ThreeSlices slices) {
    return ui::Scale9Textures::threeSlice(ztRegion(name), slices.direction, slices.first / Assets::textureScale(),
                                          slices.second / Assets::textureScale());
}

ui::Scale9Textures ThemeSkins::whitePanel() {
    return {ztRegion("white-bg-slice9-20"), {20, 20, 20, 20}};
}

// Returns the concrete image type so that the caller can still set snapToPixels before using it as
// a skin.
std::shared_ptr<GameScale9Image> ThemeSkins::formInputBackground() {
    return std::make_shared<GameScale9Image>(ztNine("form-input-bg", {20, 7, 20, 20}), Assets::textureScale());
}

// The unselected icons are the same for every kind; only the selected ones depend on it. For
// "radio" the normal selected icon is "radio-selected-up-icon".
ui::ByState<ui::Skin> ThemeSkins::toggleIcons(const std::string& kind) const {
    return {.normal = imageSkin(region("background-skin")),
            .down = imageSkin(region("background-down-skin")),
            .disabled = imageSkin(region("background-disabled-skin")),
            .selected = imageSkin(region(kind + "-selected-up-icon")),
            .selectedDown = imageSkin(region(kind + "-selected-down-icon")),
            .selectedDisabled = imageSkin(region(kind + "-selected-disabled-icon"))};
}

// Applies a texture scale and leaves the size to the image; the overload below sets a fixed size
// instead.
ui::Skin slicedSkin(const ui::Scale9Textures& textures, double textureScale) {
    return std::make_shared<ui::Scale9Image>(textures, textureScale);
}

ui::Skin slicedSkin(const ui::Scale9Textures& textures, ui::Extent size) {
    const auto image = std::make_shared<ui::Scale9Image>(textures);
    image->setSize(size.width, size.height);
    return image;
}

ui::Skin tiledSkin(const display::Texture& texture, ui::Extent size) {
    const auto image = std::make_shared<ui::TiledImage>(texture);
    image->setSize(size.width, size.height);
    return image;
}

ui::Skin imageSkin(const display::Texture& texture, bool snapToPixels) {
    const auto image = std::make_shared<display::Image>(texture);
    image->snapToPixels = snapToPixels;
    return image;
}

// An alpha of 0 gives an invisible quad that still has its size, which the lists use for clear
// backgrounds and placeholders.
ui::Skin quadSkin(ui::Extent size, display::Color color, double alpha) {
    const auto quad = std::make_shared<display::Quad>(size.width, size.height, color);
    quad->alpha = alpha;
    return quad;
}

} // namespace api
