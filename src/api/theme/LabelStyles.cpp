/*
 * Dresses labels and HTML text. Plain labels come from a table that pairs a style name with a
 * normal and an optional disabled format; HTML texts get a style sheet built from the same theme
 * formats. Both are assembled during registration from _formats, so the formats must be final by
 * then.
 */
#include "api/theme/ZantoroTheme.h"
#include "platform/ui/controls/TextRenderer.h"

namespace api {
namespace {

constexpr display::Color LINK_COLOR = 0x000099;
constexpr double SMALL_MESSAGE_SIZE = 12;
/// The text engine's gutter, around the fine print and the alert message alike.
constexpr ui::Insets GUTTER = ui::Insets::all(2);

// Carries over family, size, colour and alignment only; anything else a format holds is lost in
// the rule.
ui::StyleRule ruleOf(const ui::TextFormat& format) {
    return {format.family, format.size, format.color, format.align};
}

// The returned lambda owns the sheet and copies it into each renderer, so one result can be
// registered for several types, as the fine print is.
auto htmlInitializer(ui::StyleSheet styleSheet) {
    return [sheet = std::move(styleSheet)](ui::TextRenderer& renderer) {
        renderer.styleSheet = sheet;
        renderer.isHtml = true;
        renderer.wordWrap = true;
        renderer.padding = GUTTER;
    };
}

} // namespace

void ZantoroTheme::registerLabels() {
    struct Style {
        std::string_view name;
        ui::TextFormat normal;
        // Empty when the row names no disabled format, as in the online layer's own styles; the
        // label then receives an empty disabled format.
        std::optional<ui::TextFormat> disabled;
    };
    const std::initializer_list<Style> labelStyles{
        {DEFAULT, _formats.lightTextFormat, _formats.disabledTextFormat},
        {ui::styles::HEADING_LABEL, _formats.largeLightTextFormat, _formats.largeDisabledTextFormat},
        {ui::styles::DETAIL_LABEL, _formats.smallLightTextFormat, _formats.smallDisabledTextFormat},
        {styles::HEADER, _formats.ztSmHeaderTextFormat},
        {styles::SUBHEADER, _formats.ztSubHeaderTextFormat},
        {styles::LIST_RANK, _formats.rankTextFormat},
        {styles::LIST_USER, _formats.userTextFormat},
        {styles::LIST_SCORE, _formats.scoreTextFormat},
        {styles::PREVIEW_TITLE, _formats.previewTitleTextFormat},
        {styles::PREVIEW_BOLD, _formats.previewBoldTextFormat},
        {styles::PREVIEW_LIGHT, _formats.previewLightTextFormat},
        {styles::PROGRESS_LIGHT, _formats.progressLightTextFormat},
    };
    // Copies the row into the lambda, because the table is gone once this method returns.
    for (const Style& style : labelStyles)
        setInitializer<ui::Label>(style.name, [style](ui::Label& label) {
            label.formats = {.normal = style.normal, .disabled = style.disabled};
        });
    // The label itself gets no formats here; registerHtmlTexts styles the text renderer registered
    // under the same name.
    setInitializer<ui::Label>(styles::FINE_PRINT, nothingInitializer);
    setInitializer<ui::TextRenderer>(ui::styles::ACCESSORY_LABEL,
                                     member(&ZantoroTheme::itemRendererAccessoryLabelInitializer));
}

void ZantoroTheme::registerHtmlTexts() {
    // The link rule names a colour and nothing else, so its other fields keep their defaults.
    const auto ztFinePrintLinkTextFieldInitializer =
        htmlInitializer({{"body", ruleOf(_formats.ztFinePrintTextFormat)}, {"a", {.color = LINK_COLOR}}});
    setInitializer<ui::TextRenderer>(styles::FINE_PRINT, ztFinePrintLinkTextFieldInitializer);
    setInitializer<ui::LinkTextField>(styles::FINE_PRINT, ztFinePrintLinkTextFieldInitializer);

    const ui::StyleRule body = ruleOf(_formats.ztMessageTextFormat);
    // Starts as a copy of the body rule so that family, colour and alignment stay equal; only the
    // size drops, from 18 to 12.
    ui::StyleRule small = body;
    small.size = SMALL_MESSAGE_SIZE;
    const auto alertMessageInitializer = htmlInitializer({{"body", body}, {".small", small}});
    setInitializer<ui::TextRenderer>(ui::styles::ALERT_MESSAGE, alertMessageInitializer);
}

void ZantoroTheme::itemRendererAccessoryLabelInitializer(ui::TextRenderer& label) const {
    label.setFormat(_formats.lightTextFormat);
}

} // namespace api
