/*
 * Converts between PNG data and RGBA bitmaps with libpng's simplified interface. A PngImage
 * carries the state of one run, turns libpng's zero results into base::InputError and frees the
 * state however the run ends. Loading reads the whole file and decodes it from memory, while
 * readPngSize() reads just the header and the end mark. Both put the path into the errors of their
 * decoding step.
 */
#include "platform/display/Png.h"

#include <fmt/core.h>
#include <png.h>

#include <fstream>

namespace display {
namespace {

// In pixels. A header alone can claim any size, and a bitmap at this limit already takes 8192 *
// 8192 * 4 bytes, or 256 MiB.
constexpr png_uint_32 LONGEST_SIDE = 8192;

/// The state of one reading or writing; whatever goes wrong with it throws.
class PngImage {
public:
    png_image header{.version = PNG_IMAGE_VERSION};

    PngImage() = default;
    // A copy would free the same libpng state a second time.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&header); }

    void require(int succeeded) const {
        if (succeeded == 0)
            throw base::InputError(fmt::format("broken PNG picture ({})", header.message));
    }

    Size size() const {
        // Compared while still unsigned, so the casts below cannot overflow.
        if (header.width > LONGEST_SIDE || header.height > LONGEST_SIDE)
            throw base::InputError(fmt::format("a picture of {} by {} is too large", header.width, header.height));
        return {static_cast<int>(header.width), static_cast<int>(header.height)};
    }
};

template <typename Reader>
auto namingFile(const std::filesystem::path& path, Reader read) {
    try {
        return read();
    } catch (const base::InputError& error) {
        throw base::InputError(fmt::format("cannot read {}: {}", path.string(), error.what()));
    }
}

bool hasEndMark(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string mark(4, '\0');
    // A PNG ends with the IEND chunk: 4 bytes of length, 4 of name, 4 of checksum, so the name
    // starts 8 bytes before the end. In a shorter file the seek fails, nothing is read and the
    // mark stays zeros.
    file.seekg(-8, std::ios::end).read(mark.data(), 4);
    return mark == "IEND";
}

} // namespace

Bitmap decodePng(std::span<const std::uint8_t> bytes) {
    PngImage image;
    image.require(png_image_begin_read_from_memory(&image.header, bytes.data(), bytes.size()));
    // size() throws for a picture that is too large before any memory is taken for it.
    Bitmap bitmap(image.size().width, image.size().height);
    // Set after the header is read, which fills in the file's own format, and before the pixels
    // are, which are converted to this one.
    image.header.format = PNG_FORMAT_RGBA;
    image.require(png_image_finish_read(&image.header, nullptr, bitmap.pixels().data(), 0, nullptr));
    return bitmap;
}

base::Bytes encodePng(const Bitmap& bitmap) {
    PngImage image;
    image.header.width = bitmap.width();
    image.header.height = bitmap.height();
    image.header.format = PNG_FORMAT_RGBA;
    // An upper bound; the writer puts the true length into `size`, and the buffer is then cut to
    // that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image.header);
    base::Bytes bytes(size);
    image.require(png_image_write_to_memory(&image.header, bytes.data(), &size, 0, bitmap.pixels().data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

Bitmap loadPng(const std::filesystem::path& path) {
    const std::string content = base::readFile(path);
    return namingFile(path, [&] {
        return decodePng({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    });
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    const base::Bytes bytes = encodePng(bitmap);
    base::writeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Size readPngSize(const std::filesystem::path& path) {
    return namingFile(path, [&] {
        PngImage image;
        image.require(png_image_begin_read_from_file(&image.header, path.c_str()));
        if (!hasEndMark(path))
            throw base::InputError("the picture is cut short");
        return image.size();
    });
}

} // namespace display
