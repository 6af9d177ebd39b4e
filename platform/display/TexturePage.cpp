/*
 * Keeps pixels in memory or reads them from a PNG when needed, and makes premultiplied copies for
 * the GPU. New pages and edits draw their revisions from one counter.
 */
#include "platform/display/TexturePage.h"

#include "platform/display/Png.h"

namespace display {
namespace {

std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

Bitmap premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels())
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    return bitmap;
}

} // namespace

// The size is read before the bitmap is moved away, because _size is declared before _bitmap.
TexturePage::TexturePage(Bitmap bitmap) : _size(bitmap.size()), _revision(nextRevision()), _bitmap(std::move(bitmap)) {}

TexturePage::TexturePage(std::filesystem::path png)
    : _file(std::move(png)), _size(readPngSize(_file)), _revision(nextRevision()) {}

const Bitmap& TexturePage::bitmap() {
    if (!_bitmap)
        _bitmap = loadPng(_file);
    return *_bitmap;
}

Bitmap& TexturePage::edit() {
    bitmap();
    _revision = nextRevision();
    // A decode under way would deliver the pixels from before the edit. Dropping its future waits
    // for it to finish.
    _prefetched = {};
    return *_bitmap;
}

void TexturePage::prefetch() {
    if (!_bitmap && !_prefetched.valid())
        _prefetched = std::async(std::launch::async, [file = _file] { return premultiplied(loadPng(file)); });
}

bool TexturePage::isPrefetched() const {
    return _bitmap ||
           (_prefetched.valid() && _prefetched.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

Bitmap TexturePage::takePremultiplied() {
    // get() empties the future, so a prefetched result serves one call and the next one decodes
    // again unless _bitmap is there.
    if (_prefetched.valid())
        return _prefetched.get();
    return premultiplied(_bitmap ? *_bitmap : loadPng(_file));
}

} // namespace display
