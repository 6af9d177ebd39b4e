#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/Quad.h"
#include "tools/rig/Rig.h"

#include <gmock/gmock.h>

namespace display {

inline void PrintTo(const Rect& rect, std::ostream* out) { // NOLINT(readability-identifier-naming)
    *out << rect.x << ", " << rect.y << ", " << rect.width << " by " << rect.height;
}

inline void PrintTo(const Pixel& pixel, std::ostream* out) { // NOLINT(readability-identifier-naming)
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

/// A stage of 400 by 300, and a diary for what happens on it.
class DisplayTest : public testing::Test {
protected:
    auto note(std::string entry) {
        return [this, entry = std::move(entry)] { diary.push_back(entry); };
    }
    std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

    static Texture plain(int width, int height, Color color, std::string name = "plain") {
        return Texture::fromBitmap(Bitmap(width, height, Pixel::of(color)), 1, std::move(name));
    }

    /// "blocks" at size 10: A and V are white squares of 8 with an advance of 10, and V moves 2 closer to an A.
    static void registerBlockFont() {
        BitmapFont::registerFont({plain(8, 8, WHITE), R"(<font><info face="blocks" size="10"/><common lineHeight="12"/>
            <chars><char id="32" xadvance="5"/><char id="65" width="8" height="8" yoffset="2" xadvance="10"/>
            <char id="86" width="8" height="8" yoffset="2" xadvance="10"/></chars>
            <kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)",
                                  "blocks.fnt"});
    }

    std::vector<std::string> diary;
    drive::Rig rig{{.screen = {400, 300}}};
    Stage& stage = rig.display.stage();
};

} // namespace display
