#include "api/Assets.h"

#include "api/ZantoroAPI.h"
#include "api/data/Pictures.h"
#include "platform/display/Image.h"
#include "platform/display/Png.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <list>

namespace api {
namespace {

/// Where a photo's top left corner goes in its frame.
struct Frame {
    std::string_view texture;
    display::Point corner;
    display::Point cornerInHD;
};

constexpr Frame THUMBNAIL_FRAME{Assets::SMALL_FRAME, {3, 3}, {6, 6}};
constexpr Frame FULL_PICTURE_FRAME{Assets::LARGE_FRAME, {10, 11}, {21, 22}};

/// Holds the photos that were used last.
class Album {
public:
    explicit Album(std::size_t capacity) : _capacity(capacity) {}

    const display::Bitmap* find(const std::string& name) {
        const auto photo = std::find_if(_photos.begin(), _photos.end(), [&](auto& each) { return each.first == name; });
        if (photo == _photos.end())
            return nullptr;
        _photos.splice(_photos.begin(), _photos, photo);
        return &photo->second;
    }

    void put(const std::string& name, display::Bitmap photo) {
        if (find(name))
            _photos.pop_front();
        else if (_photos.size() == _capacity)
            _photos.pop_back();
        _photos.emplace_front(name, std::move(photo));
    }

private:
    std::size_t _capacity;
    std::list<std::pair<std::string, display::Bitmap>> _photos;
};

Album& album(bool isThumb) {
    static Album thumbnails(Assets::MAX_THUMBNAILS);
    static Album fullPictures(Assets::MAX_FULL_PICTURES);
    return isThumb ? thumbnails : fullPictures;
}

std::filesystem::path folder() {
    return base::assetDirectory() / "embedded" / "api";
}

const display::TextureAtlas& atlas() {
    static const display::TextureAtlas loaded = [] {
        display::TextureAtlas regions;
        regions.addFile(folder() / "zantoroapi.xml");
        return regions;
    }();
    return loaded;
}

display::Texture addFacesnapBorderTexture(const display::Bitmap& photo, bool isThumb) {
    const Frame& frame = isThumb ? THUMBNAIL_FRAME : FULL_PICTURE_FRAME;
    const display::Texture border = Assets::getTexture(frame.texture);

    display::Image picture(display::Texture::fromBitmap(photo, ZantoroAPI::UseHD() ? 0.5 : 1));
    const display::Point corner = ZantoroAPI::UseHD() ? frame.cornerInHD : frame.corner;
    picture.setPosition(corner.x, corner.y);
    if (!isThumb)
        picture.setScale(static_cast<double>(pictures::PREVIEW.width) / photo.width());

    display::RenderTexture framed(border.width(), border.height(), border.density());
    framed.draw(display::Image(border));
    framed.draw(picture);
    return framed.texture();
}

display::Bitmap scaleBitmapData(const display::Bitmap& source, int width) {
    const double ratio = static_cast<double>(width) / source.width();
    display::Bitmap scaled(width, source.height() * width / source.width(), display::Pixel::of(display::WHITE));
    scaled.draw(source, display::Matrix{.a = ratio, .d = ratio});
    return scaled;
}

} // namespace

display::Texture Assets::getTexture(std::string_view name) {
    if (ZantoroAPI::UseHD()) {
        if (display::Texture twin = atlas().getTexture(std::string(name) + "-hd"))
            return twin;
    }
    return atlas().getTexture(name);
}

std::optional<display::Bitmap> Assets::getBitmap(std::string_view name) {
    if (name != "facesnap-hdr-bg-wide" && name != "zt-mobile-logo")
        return std::nullopt;
    return display::loadPng(folder() / (std::string(name) + ".png"));
}

bool Assets::addFacesnap(const std::string& name, const base::Bytes& bytes, display::Size size, bool isThumb) {
    display::Bitmap photo(size.width, size.height);
    if (!photo.setArgb(bytes))
        return false;
    album(isThumb).put(name, std::move(photo));
    return true;
}

display::Texture Assets::addFacesnapFromByteArray(const std::string& dataid, const std::string& texturePrefix,
                                                  const base::Bytes& bytes, display::Size size, bool isThumb) {
    const std::string name = texturePrefix + dataid;
    return addFacesnap(name, bytes, size, isThumb) ? getFacesnapTexture(name, isThumb) : display::Texture();
}

display::Texture Assets::getFacesnapTexture(const std::string& name, bool isThumb) {
    const display::Bitmap* photo = album(isThumb).find(name);
    return photo ? addFacesnapBorderTexture(*photo, isThumb) : display::Texture();
}

std::optional<display::Bitmap> Assets::getFacesnapBitmapData(const std::string& name, int scaleToWidth) {
    const display::Bitmap* photo = album(false).find(name);
    if (!photo)
        return std::nullopt;
    return scaleToWidth > 0 && scaleToWidth != photo->width() ? scaleBitmapData(*photo, scaleToWidth) : *photo;
}

} // namespace api
