/*
 * Scales a picture until it covers the whole target and centres it; what hangs over is cut off.
 */
#include "platform/desktop/camera/Framing.h"

#include <algorithm>

namespace desktop {

void cropAndScale(const display::Bitmap& picture, display::Size size, display::Bitmap& frame) {
    if (frame.size() != size)
        frame = display::Bitmap(size.width, size.height);
    // Drawing blends by alpha, so the white keeps the result opaque and hides what a reused frame
    // held.
    std::ranges::fill(frame.pixels(), display::Pixel::of(display::WHITE));

    // The larger ratio leaves no gap: 400x300 into 100x100 scales by 1/3, with tx about -16.7 and
    // ty 0.
    const double scale = std::max(static_cast<double>(size.width) / picture.width(),
                                  static_cast<double>(size.height) / picture.height());
    const display::Matrix filling{.a = scale,
                                  .d = scale,
                                  .tx = (size.width - picture.width() * scale) / 2,
                                  .ty = (size.height - picture.height() * scale) / 2};
    frame.draw(picture, filling, picture.size() == size ? display::Smoothing::None : display::Smoothing::Bilinear);
}

} // namespace desktop
