#pragma once

#include "platform/display/Bitmap.h"
#include "platform/ui/text/TextLayout.h"

#include <optional>
#include <string_view>

namespace ui {

/// A soft halo behind the glyphs.
struct TextShadow {
    display::Color color = display::BLACK;
    double alpha = 0.5;
    /// In points.
    double blur = 1;

    bool operator==(const TextShadow&) const = default;
};

/// A picture of `size` pixels whose top left corner is the point `origin` of the layout.
display::Bitmap rasterize(const TextLayout& layout, display::Point origin, display::Size size,
                          display::Point pixelsPerPoint, const std::optional<TextShadow>& shadow = {});

/// One line at a pixel a point. For a text that measures w by h, the picture is w + 2 by h + 2 and clear, with the text
/// 2 pixels in from its top left corner.
display::Bitmap renderTextLine(std::string_view text, const TextFormat& format);

} // namespace ui
