#pragma once

#include "platform/display/Bitmap.h"

namespace desktop {

/// Makes `frame` an opaque picture of that size, filled with the middle of `picture` in its own proportions.
void cropAndScale(const display::Bitmap& picture, display::Size size, display::Bitmap& frame);

} // namespace desktop
