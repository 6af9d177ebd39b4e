#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace display {
namespace {

Texture wholePage(const std::shared_ptr<TexturePage>& page, double density, std::string name) {
    const Size size = page->size();
    return {page, {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}, density, std::move(name)};
}

} // namespace

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, double density, std::string name)
    : _source(std::make_shared<Source>(Source{std::move(page), density, std::move(name)})), _region(region) {}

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

Texture Texture::cut(const Rect& part) const {
    const Matrix toPage{.a = density(), .d = density(), .tx = _region.x, .ty = _region.y};
    Texture texture = *this;
    texture._region = intersection(toPage.apply(part), _region);
    return texture;
}

} // namespace display
