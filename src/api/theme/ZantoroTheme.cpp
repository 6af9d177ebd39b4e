/*
 * Builds the theme in one pass: the fonts, then the toolkit's defaults, then the register
 * functions, each for its own group of controls. The skins and formats are members, complete
 * before the constructor's body starts, so a missing texture throws before a font is registered or
 * a default replaced.
 */
#include "api/theme/ZantoroTheme.h"

#include "platform/display/Display.h"
#include "platform/ui/text/Font.h"

namespace api {
namespace {

constexpr display::Color MODAL_OVERLAY_COLOR = 0x29241E;
constexpr double MODAL_OVERLAY_ALPHA = 0.8;
constexpr double CALLOUT_MARGIN = 16;

struct FontFile {
    const char* family;
    const char* file;
};
/// The first also stands in for a family that is not listed.
constexpr std::array<FontFile, 4> FONTS{{
    {ThemeFormats::SANS, "PerkwellSans-Regular.ttf"},
    {ThemeFormats::SEMIBOLD, "PerkwellSans-Semibold.ttf"},
    {ThemeFormats::SERIF, "texgyrepagella-regular.otf"},
    {ThemeFormats::SERIF_BOLD, "texgyrepagella-bold.otf"},
}};

std::shared_ptr<display::DisplayObject> popUpOverlayFactory() {
    return quadSkin({100, 100}, MODAL_OVERLAY_COLOR, MODAL_OVERLAY_ALPHA).image;
}

} // namespace

// The container is dereferenced only when it is not null; otherwise Display::current() has to have
// its stage by now.
ZantoroTheme::ZantoroTheme(display::Sprite* container)
    : Theme(container ? *container : display::Display::current().stage()) {
    for (const FontFile& font : FONTS)
        ui::registerFont(font.family, base::assetDirectory() / "embedded/api/fonts" / font.file);
    ui::defaults() = {popUpOverlayFactory, CALLOUT_MARGIN, _skins.drillDownIconTexture};

    registerLabels();
    registerHtmlTexts();
    registerButtons();
    registerButtonParts();
    registerButtonGroups();
    registerItemRenderers();
    registerGroupRenderers();
    registerLists();
    registerTextInputs();
    registerSelectionControls();
    registerContainers();
    registerPanels();
    registerScrollBars();
    registerIndicators();
}

} // namespace api
