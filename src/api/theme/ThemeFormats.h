/*
 * Gathers the fonts, colours and text formats that the theme's initializers read. Everything has a
 * default initializer, so a default-constructed object is complete and ready to use. Positions in
 * a format are family, size, colour, a flag and alignment.
 */
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/ui/text/TextFormat.h"

namespace api {

/// The theme's font families, text colours and text formats.
struct ThemeFormats {
    static constexpr const char* SANS = "SourceSansPro";
    static constexpr const char* SEMIBOLD = "SourceSansProSemibold";
    static constexpr const char* SERIF = "PalatinoLinotype";
    static constexpr const char* SERIF_BOLD = "PalatinoLinotypeBold";

    // These are plain 0xRRGGBB values; the formats for stock controls below are built from them,
    // so a change here recolours every format that uses the constant.
    static constexpr display::Color LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr display::Color DARK_TEXT_COLOR = 0x1A1816;
    static constexpr display::Color SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr display::Color DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr display::Color DARK_DISABLED_TEXT_COLOR = 0x383430;

    // Within a group, the light, dark and disabled versions share family and size. Switching
    // between them on a state change therefore alters colour alone and does not shift the layout:
    // largeLightTextFormat and largeDarkTextFormat are both SANS at 28.
    ui::TextFormat headerTextFormat{SEMIBOLD, 36, LIGHT_TEXT_COLOR, true};
    ui::TextFormat darkUITextFormat{SEMIBOLD, 24, DARK_TEXT_COLOR, true};
    ui::TextFormat lightUITextFormat{SEMIBOLD, 24, LIGHT_TEXT_COLOR, true};
    ui::TextFormat selectedUITextFormat{SEMIBOLD, 24, SELECTED_TEXT_COLOR, true};
    ui::TextFormat lightUIDisabledTextFormat{SEMIBOLD, 24, DISABLED_TEXT_COLOR, true};
    ui::TextFormat darkUIDisabledTextFormat{SEMIBOLD, 24, DARK_DISABLED_TEXT_COLOR, true};
    ui::TextFormat lightCenteredUITextFormat{SEMIBOLD, 24, LIGHT_TEXT_COLOR, true, ui::TextAlign::Center};
    ui::TextFormat largeLightTextFormat{SANS, 28, LIGHT_TEXT_COLOR};
    ui::TextFormat largeDarkTextFormat{SANS, 28, DARK_TEXT_COLOR};
    ui::TextFormat largeDisabledTextFormat{SANS, 28, DISABLED_TEXT_COLOR};
    ui::TextFormat lightTextFormat{SANS, 24, LIGHT_TEXT_COLOR};
    ui::TextFormat disabledTextFormat{SANS, 24, DISABLED_TEXT_COLOR};
    ui::TextFormat smallLightTextFormat{SANS, 18, LIGHT_TEXT_COLOR};
    ui::TextFormat smallDisabledTextFormat{SANS, 18, DISABLED_TEXT_COLOR};

    // List and preview texts are white rather than LIGHT_TEXT_COLOR, so changing that constant
    // leaves them as they are.
    ui::TextFormat rankTextFormat{SEMIBOLD, 18, 0xFFFFFF, true, ui::TextAlign::Right};
    ui::TextFormat userTextFormat{SANS, 18, 0xFFFFFF};
    ui::TextFormat scoreTextFormat{SANS, 18, 0xFFFFFF};
    ui::TextFormat previewTitleTextFormat{SEMIBOLD, 18, 0xFFFFFF, true};
    ui::TextFormat previewBoldTextFormat{SEMIBOLD, 18, 0xFFFFFF, true};
    ui::TextFormat previewLightTextFormat{SANS, 18, 0xFFFFFF};
    ui::TextFormat progressLightTextFormat{SANS, 14, 0xFFFFFF};

    ui::TextFormat ztSmHeaderTextFormat{SERIF, 21, 0x333333};
    ui::TextFormat ztSubHeaderTextFormat{SERIF, 18, 0x666666};
    // Feeds the body rule of the fine print's style sheet, so its size and colour reach HTML text
    // and not just plain text.
    ui::TextFormat ztFinePrintTextFormat{SERIF, 14, 0x666666};
    // The false is there only to reach the alignment argument behind it. The centring matters
    // because the alert message's style sheet copies it, for body and small text alike.
    ui::TextFormat ztMessageTextFormat{SERIF, 18, 0x666666, false, ui::TextAlign::Center};
    ui::TextFormat ztHeaderTextFormat{SERIF, 28, 0x333333};
    ui::TextFormat ztFormPromptTextFormat{SERIF, 21, 0x999999};
    ui::TextFormat ztButtonBoldTextFormat{SEMIBOLD, 20, 0xFFFFFF, false, ui::TextAlign::Center};
};

} // namespace api
