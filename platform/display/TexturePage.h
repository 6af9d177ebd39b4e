#pragma once

#include "platform/display/Bitmap.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>

namespace display {

/// The pixels behind one GPU texture. A page can always give them again, so a lost GPU context loses nothing.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    explicit TexturePage(Bitmap bitmap);
    /// The file is decoded only when somebody wants its pixels. Throws base::InputError.
    explicit TexturePage(std::filesystem::path png);

    Size size() const { return _size; }
    /// Never the same for two pages, nor for a page before and after a change.
    std::uint64_t revision() const { return _revision; }

    /// The pixels, which stay in memory from now on. Throws base::InputError.
    const Bitmap& bitmap();
    /// The pixels, to be changed in place. Their size must stay.
    Bitmap& edit();

    /// Starts decoding the file on another thread.
    void prefetch();
    /// Whether takePremultiplied() would return without decoding.
    bool isPrefetched() const;
    /// A copy for the GPU; a page that comes from a file keeps none of its own. Throws base::InputError.
    Bitmap takePremultiplied();

private:
    std::filesystem::path _file;
    Size _size;
    std::uint64_t _revision;
    std::optional<Bitmap> _bitmap;
    std::future<Bitmap> _prefetched;
};

} // namespace display
