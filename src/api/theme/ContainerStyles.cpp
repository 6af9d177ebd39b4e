/*
 * Dresses the online layer's containers, scroll bars, page indicators and progress bars by binding
 * control types, mostly with a style name, to initializers. The register methods do the binding;
 * the initializers then build the skins for each control they are called with, from the theme's
 * shared _skins and _formats. The scroll bar table copies its textures while it registers, so
 * _skins has to be filled before that point.
 */
#include "api/Assets.h"
#include "api/screens/ZTAlert.h"
#include "api/theme/ZantoroTheme.h"
#include "platform/ui/containers/Callout.h"
#include "platform/ui/containers/PanelScreen.h"
#include "platform/ui/controls/Range.h"
#include "platform/ui/controls/Selection.h"

namespace api {

// Screens are registered through the subclass form and take no style name. The toolbar look is
// bound to a name of its own, so a scroll container without that name gets nothing from this
// method.
void ZantoroTheme::registerContainers() {
    setInitializerForSubclasses<ui::Screen>(nothingInitializer);
    setInitializerForSubclasses<ui::PanelScreen>(nothingInitializer);

    setInitializer<ui::ScrollText>(DEFAULT, member(&ZantoroTheme::scrollTextInitializer));
    setInitializer<ui::ScrollContainer>(ui::styles::TOOLBAR, member(&ZantoroTheme::scrollContainerToolbarInitializer));
    setInitializer<ui::Header>(DEFAULT, member(&ZantoroTheme::headerInitializer));
    setInitializer<ui::Callout>(DEFAULT, member(&ZantoroTheme::calloutInitializer));
}

void ZantoroTheme::registerPanels() {
    // Panel and alert headers share one initializer, so a change to it shows in both.
    for (const std::string_view name : {ui::styles::PANEL_HEADER, ui::styles::ALERT_HEADER})
        setInitializer<ui::Header>(name, member(&ZantoroTheme::headerWithoutBackgroundInitializer));
    setInitializer<ui::Panel>(DEFAULT, member(&ZantoroTheme::panelInitializer));

    // Captures this and reads _skins on each call, so the theme must still be alive whenever an
    // alert is styled. Taking ui::Alert& lets one lambda serve both types, which are registered
    // separately below.
    const auto alertInitializer = [this](ui::Alert& alert) {
        alert.skins = {.normal = slicedSkin(_skins.ztWhiteBackgroundTextures)};
        alert.padding = {0, 7, 7, 7};
        alert.maxSize = {480, 480};
    };
    setInitializer<ui::Alert>(DEFAULT, alertInitializer);
    setInitializer<ZTAlert>(DEFAULT, alertInitializer);
}

void ZantoroTheme::registerScrollBars() {
    using ui::Direction;
    struct Style {
        std::string_view name;
        Direction direction;
        ui::Scale9Textures thumb;
        double textureScale;
    };
    // Read once: a later change of the scale does not reach bars registered here. Stock thumbs use
    // 1 because this scale belongs to the online layer's own art.
    const double ztScale = Assets::textureScale();
    const std::initializer_list<Style> barStyles{
        {ui::styles::HORIZONTAL_SCROLL_BAR, Direction::Horizontal, _skins.horizontalScrollBarThumbSkinTextures, 1},
        {ui::styles::VERTICAL_SCROLL_BAR, Direction::Vertical, _skins.verticalScrollBarThumbSkinTextures, 1},
        {styles::HORIZONTAL_SCROLL_BAR, Direction::Horizontal, _skins.ztHorizontalScrollBarThumbSkinTextures, ztScale},
        {styles::VERTICAL_SCROLL_BAR, Direction::Vertical, _skins.ztVerticalScrollBarThumbSkinTextures, ztScale},
    };
    // The lambda copies its row, since the array behind barStyles ends with this method while the
    // lambda can run later.
    for (const Style& style : barStyles)
        setInitializer<ui::ScrollBar>(style.name, [style](ui::ScrollBar& bar) {
            const bool horizontal = style.direction == Direction::Horizontal;
            ui::Skin thumb = slicedSkin(style.thumb, style.textureScale);
            (horizontal ? thumb.size.width : thumb.size.height) = 10;
            bar.direction = style.direction;
            bar.thumb().skins = {.normal = thumb};
            bar.padding = horizontal ? ui::Insets{0, 4, 4, 4} : ui::Insets{4, 4, 4, 0};
        });
}

void ZantoroTheme::registerIndicators() {
    setInitializer<ui::PageIndicator>(DEFAULT, member(&ZantoroTheme::pageIndicatorInitializer));
    setInitializer<ui::ProgressBar>(DEFAULT, member(&ZantoroTheme::progressBarInitializer));
}

void ZantoroTheme::scrollTextInitializer(ui::ScrollText& text) const {
    text.textRenderer().setFormat(_formats.lightTextFormat);
    text.textRenderer().padding = {32, 36, 32, 32};
}

void ZantoroTheme::scrollContainerToolbarInitializer(ui::ScrollContainer& toolbar) const {
    // Layout and padding are filled in together, and only while no layout has been chosen. A
    // toolbar that arrives with its own layout keeps that and its padding, but still gets the
    // minimum size and skin below.
    if (std::holds_alternative<std::monostate>(toolbar.content().layout)) {
        toolbar.content().layout = ui::HorizontalLayout{.gap = 8};
        toolbar.content().padding = ui::Insets::all(14);
    }
    toolbar.minSize = TOUCH_SIZE;
    toolbar.skins = {.normal = tiledSkin(_skins.headerBackgroundSkinTexture, TOUCH_SIZE)};
}

void ZantoroTheme::headerInitializer(ui::Header& header) const {
    header.minSize = TOUCH_SIZE;
    header.padding = ui::Insets::all(14);
    header.gap = 8;
    header.titleGap = 12;
    header.skins = {.normal = tiledSkin(_skins.headerBackgroundSkinTexture, TOUCH_SIZE)};
    header.title().setFormat(_formats.headerTextFormat);
}

void ZantoroTheme::calloutInitializer(ui::Callout& callout) const {
    const ui::Scale9Textures& background = _skins.backgroundPopUpSkinTextures;
    // The braced pair selects the overload that takes an extent: the texture's own width with a
    // fixed height of 88.
    callout.skins = {.normal = slicedSkin(background, {background.texture.width(), 88})};
    // The order is positional: top, right, bottom, left. Swapping two entries still compiles but
    // shows the wrong arrow.
    callout.arrows = {imageSkin(_skins.calloutTopArrowSkinTexture), imageSkin(_skins.calloutRightArrowSkinTexture),
                      imageSkin(_skins.calloutBottomArrowSkinTexture), imageSkin(_skins.calloutLeftArrowSkinTexture)};
    callout.padding = ui::Insets::all(8);
}

// Leaves skins, minimum size and gaps as they were, which is what sets it apart from
// headerInitializer.
void ZantoroTheme::headerWithoutBackgroundInitializer(ui::Header& header) const {
    header.padding = ui::Insets::symmetric(7, 14);
    header.title().setFormat(_formats.ztHeaderTextFormat);
}

void ZantoroTheme::panelInitializer(ui::Panel& panel) const {
    panel.skins = {.normal = slicedSkin(_skins.backgroundPopUpSkinTextures)};
    panel.padding = {0, 8, 8, 8};
}

void ZantoroTheme::pageIndicatorInitializer(ui::PageIndicator& indicator) const {
    // Returns a factory that makes a new image per call. It holds the texture by value, so it
    // depends on neither the theme nor the reference passed in.
    const auto symbol = [](const display::Texture& texture) { return [texture] { return imageSkin(texture).image; }; };
    indicator.normalSymbolFactory = symbol(_skins.pageIndicatorNormalSkinTexture);
    indicator.selectedSymbolFactory = symbol(_skins.pageIndicatorSelectedSkinTexture);
    indicator.gap = 10;
    indicator.padding = ui::Insets::all(6);
    indicator.minTouchSize = {44, 44};
}

void ZantoroTheme::progressBarInitializer(ui::ProgressBar& bar) const {
    constexpr ui::Extent TRACK{240, 22};
    // Shares the track's height of 22, so fill and track line up, and starts 8 wide against the
    // track's 240. Change both heights together.
    constexpr ui::Extent FILL{8, 22};
    bar.skins = {.normal = slicedSkin(_skins.backgroundSkinTextures, TRACK),
                 .disabled = slicedSkin(_skins.backgroundDisabledSkinTextures, TRACK)};
    bar.fillSkins = {.normal = slicedSkin(_skins.buttonUpSkinTextures, FILL),
                     .disabled = slicedSkin(_skins.buttonDisabledSkinTextures, FILL)};
}

} // namespace api
