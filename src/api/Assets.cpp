/*
 * Serves the online layer's images from two sources: a texture atlas read once from disk, and
 * photos held in two albums in memory, one for thumbnails and one for full pictures. A photo comes
 * in as ARGB bytes, is kept under its name, and goes out as a framed texture or a plain bitmap.
 * The `isThumb` flag picks both the album and the frame, so a photo is found only with the flag it
 * was stored with. Framed pages belong to their holders and are drawn again from the kept pixels
 * once the last holder has let go.
 */
#include "api/Assets.h"

#include "api/ZantoroAPI.h"
#include "api/data/Pictures.h"
#include "platform/display/Png.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"

#include <algorithm>
#include <list>

namespace api {
namespace {

/// A frame, and where a photo goes in it, in points. In HD the opening is twice as wide.
struct Frame {
    std::string_view texture;
    int openingWidth;
    display::Point corner;
    display::Point cornerInHD;
};

// The HD corners are spelled out because they are not always the double: 10 becomes 21 in the
// large frame.
constexpr Frame THUMBNAIL_FRAME{Assets::SMALL_FRAME, pictures::THUMB_IMAGE_RECT.width, {3, 3}, {6, 6}};
constexpr Frame FULL_PICTURE_FRAME{Assets::LARGE_FRAME, pictures::PREVIEW_IMAGE_RECT.width, {10, 11}, {21, 22}};

struct Photo {
    std::string name;
    display::Bitmap pixels;
    /// As long as somebody holds it. Each change of the list brings all its thumbnails again, and only one is new.
    std::weak_ptr<display::TexturePage> framed;
};

/// Holds the photos that were used last.
class Album {
public:
    explicit Album(std::size_t capacity) : _capacity(capacity) {}

    // A hit moves the photo to the front, so a mere lookup counts as use. Splicing relinks the
    // list node without moving the photo, so the pointer holds until a later `put` drops that
    // photo.
    Photo* find(const std::string& name) {
        const auto photo = std::ranges::find(_photos, name, &Photo::name);
        if (photo == _photos.end())
            return nullptr;
        _photos.splice(_photos.begin(), _photos, photo);
        return &*photo;
    }

    // The same pixels again leave the entry untouched, and its framed page stays shared. Different
    // pixels replace the whole entry, which also empties `framed`, so the next request draws the
    // new picture instead of reusing the old page.
    void put(const std::string& name, display::Bitmap pixels) {
        Photo* known = find(name);
        if (!known)
            _photos.push_front({name, std::move(pixels)});
        else if (known->pixels != pixels)
            *known = {name, std::move(pixels)};
        // A call adds at most one photo, so dropping one is enough. The back of the list holds the
        // one unused for longest.
        if (_photos.size() > _capacity)
            _photos.pop_back();
    }

private:
    std::size_t _capacity;
    std::list<Photo> _photos;
};

Album& album(bool isThumb) {
    static Album thumbnails(Assets::MAX_THUMBNAILS);
    static Album fullPictures(Assets::MAX_FULL_PICTURES);
    return isThumb ? thumbnails : fullPictures;
}

std::filesystem::path folder() {
    return base::assetDirectory() / "embedded" / "api";
}

// Loading happens on the first call. If it throws, the static stays unset and the next call tries
// again.
const display::TextureAtlas& atlas() {
    static const display::TextureAtlas loaded = [] {
        display::TextureAtlas regions;
        regions.addFile(folder() / "zantoroapi.xml");
        return regions;
    }();
    return loaded;
}

// Copies row by row, because the region is a cut-out of a wider page and its rows do not follow
// each other in memory.
display::Bitmap pixelsOf(const display::Texture& texture) {
    const display::Rect& region = texture.region();
    const display::Bitmap& page = texture.page()->bitmap();
    display::Bitmap pixels(static_cast<int>(region.width), static_cast<int>(region.height));
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(&page.at(static_cast<int>(region.x), static_cast<int>(region.y) + y), pixels.width(),
                    &pixels.at(0, y));
    return pixels;
}

display::Texture addFacesnapBorderTexture(Photo& photo, bool isThumb) {
    const Frame& frame = isThumb ? THUMBNAIL_FRAME : FULL_PICTURE_FRAME;
    const display::Texture border = Assets::getTexture(frame.texture);
    const double density = border.density();

    // The page is still there only while some texture holds it; otherwise the frame and photo are
    // drawn afresh.
    auto page = photo.framed.lock();
    if (!page) {
        const display::Point corner = ZantoroAPI::UseHD() ? frame.cornerInHD : frame.corner;
        // Fits the photo's width to the opening; its height follows by the same factor. With
        // density 1, an opening of 100 and a photo 200 wide, this gives 1 / 1 * 100 / 200 = 0.5,
        // and in HD 1 / 0.5 * 100 / 200 = 1.
        const double scale = density / Assets::textureScale() * frame.openingWidth / photo.pixels.width();
        display::Bitmap framed = pixelsOf(border);
        framed.draw(photo.pixels, {.a = scale, .d = scale, .tx = corner.x * density, .ty = corner.y * density},
                    display::Smoothing::Bilinear);
        // `page` takes ownership first; the weak pointer alone would let the new page die at once.
        photo.framed = page = std::make_shared<display::TexturePage>(std::move(framed));
    }
    return {page, {0, 0, border.region().width, border.region().height}, density, "photo"};
}

display::Bitmap scaleBitmapData(const display::Bitmap& source, int width) {
    const double ratio = static_cast<double>(width) / source.width();
    // Multiplying before dividing keeps the integer height right: 300 by 200 scaled to 100 wide
    // gives 200 * 100 / 300 = 66, with the fraction cut off.
    display::Bitmap scaled(width, source.height() * width / source.width(), display::Pixel::of(display::WHITE));
    scaled.draw(source, display::Matrix{.a = ratio, .d = ratio});
    return scaled;
}

} // namespace

double Assets::textureScale() {
    return ZantoroAPI::UseHD() ? 0.5 : 1;
}

display::Texture Assets::getTexture(std::string_view name) {
    if (ZantoroAPI::UseHD()) {
        if (display::Texture twin = atlas().getTexture(std::string(name) + "-hd"))
            return twin;
    }
    return atlas().getTexture(name);
}

std::optional<display::Bitmap> Assets::getBitmap(std::string_view name) {
    // The name becomes part of a file path, so other names are turned away before a file is
    // opened.
    if (name != "facesnap-hdr-bg-wide" && name != "zt-mobile-logo")
        return std::nullopt;
    return display::loadPng(folder() / (std::string(name) + ".png"));
}

bool Assets::addFacesnap(const std::string& name, const base::Bytes& bytes, display::Size size, bool isThumb) {
    display::Bitmap photo(size.width, size.height);
    // On failure the album is not touched, so an older photo of that name stays available.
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
    Photo* photo = album(isThumb).find(name);
    return photo ? addFacesnapBorderTexture(*photo, isThumb) : display::Texture();
}

std::optional<display::Bitmap> Assets::getFacesnapBitmapData(const std::string& name, int scaleToWidth) {
    // Looks among the full pictures only, and counts as a use of the photo.
    const Photo* photo = album(false).find(name);
    if (!photo)
        return std::nullopt;
    const display::Bitmap& pixels = photo->pixels;
    return scaleToWidth > 0 && scaleToWidth != pixels.width() ? scaleBitmapData(pixels, scaleToWidth) : pixels;
}

} // namespace api
