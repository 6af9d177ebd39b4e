/*
 * Builds textures and works out their regions in page pixels. Copies and cuts share one constant
 * Source and differ only in their region, so a cut keeps the page, the name and the way to the
 * small copy.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace display {
namespace {

Texture wholePage(const std::shared_ptr<TexturePage>& page, double density, std::string name) {
    const Size size = page->size();
    return {page, {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}, density, std::move(name)};
}

// Maps x from 100 to 300 onto 10 to 60 with a scale of 0.25 and a shift of -15. An empty `to`
// means that there is no small copy.
std::optional<Matrix> mapping(const Rect& from, const Rect& to) {
    if (to.isEmpty())
        return std::nullopt;
    const Point scale{to.width / from.width, to.height / from.height};
    return Matrix{.a = scale.x, .d = scale.y, .tx = to.x - from.x * scale.x, .ty = to.y - from.y * scale.y};
}

} // namespace

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, double density, std::string name,
                 const Rect& smallCopy)
    : _source(std::make_shared<Source>(Source{std::move(page), density, std::move(name), mapping(region, smallCopy)})),
      _region(region) {}

Texture Texture::fromBitmap(Bitmap bitmap, double density, std::string name) {
    return wholePage(std::make_shared<TexturePage>(std::move(bitmap)), density, std::move(name));
}

Texture Texture::fromFile(const std::filesystem::path& png, double density) {
    return wholePage(std::make_shared<TexturePage>(png), density, png.stem().string());
}

const std::string& Texture::name() const {
    static const std::string nameless;
    return _source ? _source->name : nameless;
}

Rect Texture::regionFor(double pixelsAcross) const {
    if (!_source || !_source->toSmallCopy)
        return _region;
    // A copy that is stretched a little still looks better than the picture shrunk to less than half.
    constexpr double MOST_STRETCH = 1.15;
    // Mapping the current region, not the whole picture, gives a cut the matching part of the
    // small copy. One 100 pixels wide serves up to about 115 pixels across.
    const Rect small = _source->toSmallCopy->apply(_region);
    return pixelsAcross <= small.width * MOST_STRETCH ? small : _region;
}

Texture Texture::cut(const Rect& part) const {
    // From points to page pixels: at density 2 in a region that starts at 40, x = 5 becomes 50.
    const Matrix toPage{.a = density(), .d = density(), .tx = _region.x, .ty = _region.y};
    Texture texture = *this;
    texture._region = intersection(toPage.apply(part), _region);
    return texture;
}

} // namespace display
