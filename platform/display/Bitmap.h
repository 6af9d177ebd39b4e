#pragma once

#include "platform/base/Files.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace display {

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;

    static constexpr Pixel of(Color color, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(color >> 16U), static_cast<std::uint8_t>(color >> 8U),
                static_cast<std::uint8_t>(color), alpha};
    }

    /// The form in which pixels are filtered and blended, so that clear ones lend no colour to their neighbours.
    constexpr Pixel premultiplied() const {
        const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

enum class Smoothing { None, Bilinear, Trilinear };

/// A picture in memory: rows from top to bottom, alpha not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    bool operator==(const Bitmap&) const = default;

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {_width, _height}; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    /// Four bytes a pixel in the order alpha, red, green, blue.
    base::Bytes toArgb() const;
    /// Fills the picture from such bytes. False, with nothing changed, when there are too few.
    bool setArgb(std::span<const std::uint8_t> bytes);

    /// Draws `source` over this picture by its alpha, with its top left corner at (x, y).
    void draw(const Bitmap& source, int x, int y);
    /// The same through a transform. With smoothing, a shrunk source is averaged.
    void draw(const Bitmap& source, const Matrix& transform, Smoothing smoothing = Smoothing::None);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace display
