/*
 * A repeating tween of one second calls refresh(), which shows how far the running picture count
 * has moved since the last call.
 */
#include "platform/display/StatsDisplay.h"

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <fmt/core.h>

namespace display {

StatsDisplay::StatsDisplay(std::string_view fontName) : _picturesBefore(Display::current().picturesDrawn()) {
    constexpr Rect PANEL{0, 0, 64, 36};
    constexpr double FONT_SIZE = 18;
    add<Quad>(PANEL.width, PANEL.height, BLACK);
    _text = add<TextField>(PANEL.width, PANEL.height, "", fontName, FONT_SIZE);
    touchable = false;
    scheduler().tween(*this, 1).repeatForever([this] { refresh(); });
}

void StatsDisplay::refresh() {
    const Display& display = Display::current();
    // The exchange returns the old count and stores the new one for next time: 600 before and 660
    // now show as 60.
    const std::int64_t pictures = display.picturesDrawn() - std::exchange(_picturesBefore, display.picturesDrawn());
    _text->setText(fmt::format("{} fps\n{} draws", pictures, display.drawList().batches.size()));
}

} // namespace display
