/*
 * Dresses lists, their rows and their group headers and footers. Lists refer to row styles by
 * name, and those names must match the ones bound in registerItemRenderers and
 * registerGroupRenderers. Most row looks run through itemRendererInitializer with different
 * textures; picker rows call it too and then undo part of it. Picker lists carry a nested
 * initializer that styles the list they open.
 */
#include "api/theme/ZantoroTheme.h"
#include "platform/ui/lists/GroupedList.h"
#include "platform/ui/lists/PickerList.h"

namespace api {
namespace {

constexpr display::Color GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;
constexpr display::Color GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x2E2A26;

} // namespace

void ZantoroTheme::registerItemRenderers() {
    // The inner lambda captures both texture sets by value, so it does not hang on the references
    // passed here. It also uses this, so the theme must outlive the rows it styles.
    const auto skinned = [this](const ui::Scale9Textures& up, const ui::Scale9Textures& selected) {
        return [this, up, selected](ui::ItemRenderer& renderer) { itemRendererInitializer(renderer, up, selected); };
    };
    const auto plain = skinned(_skins.itemRendererUpSkinTextures, _skins.itemRendererSelectedSkinTextures);
    setInitializer<ui::ItemRenderer>(DEFAULT, plain);
    setInitializer<ui::ItemRenderer>(COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER,
                                     member(&ZantoroTheme::pickerListItemRendererInitializer));

    using Grouped = ui::GroupedItemRenderer;
    // Grouped rows reuse the plain look, also for the middle of an inset group. The first, last
    // and single rows have art of their own.
    setInitializer<Grouped>(DEFAULT, plain);
    setInitializer<Grouped>(ui::styles::INSET_ITEM, plain);
    setInitializer<Grouped>(ui::styles::INSET_FIRST_ITEM, skinned(_skins.insetItemRendererFirstUpSkinTextures,
                                                                  _skins.insetItemRendererFirstSelectedSkinTextures));
    setInitializer<Grouped>(ui::styles::INSET_LAST_ITEM, skinned(_skins.insetItemRendererLastUpSkinTextures,
                                                                 _skins.insetItemRendererLastSelectedSkinTextures));
    setInitializer<Grouped>(ui::styles::INSET_SINGLE_ITEM, skinned(_skins.insetItemRendererSingleUpSkinTextures,
                                                                   _skins.insetItemRendererSingleSelectedSkinTextures));
}

void ZantoroTheme::registerGroupRenderers() {
    struct Style {
        std::string_view name;
        double side;
        /// None for a clear background.
        std::optional<display::Color> background;
        ui::Align align;
        ui::TextFormat format;
        double sidePadding;
    };
    // The two plain styles have a coloured background and a side of 44; the inset ones are clear,
    // 66 on a side, and have twice the side padding, 32 against 16.
    const std::initializer_list<Style> groupStyles{
        {DEFAULT, 44, GROUPED_LIST_HEADER_BACKGROUND_COLOR, ui::Align::Start, _formats.lightUITextFormat, 16},
        {ui::styles::GROUP_FOOTER, 44, GROUPED_LIST_FOOTER_BACKGROUND_COLOR, ui::Align::Center,
         _formats.lightTextFormat, 16},
        {ui::styles::INSET_HEADER, 66, {}, ui::Align::Start, _formats.lightUITextFormat, 32},
        {ui::styles::INSET_FOOTER, 66, {}, ui::Align::Center, _formats.lightTextFormat, 32},
    };
    for (const Style& style : groupStyles)
        setInitializer<ui::HeaderOrFooterRenderer>(style.name, [style](ui::HeaderOrFooterRenderer& renderer) {
            // Must come before the background, which takes its size from minSize. A default header
            // gets a 44 by 44 quad in 0x2E2A26; an inset header gets a minimum of 66 by 66 and its
            // skins are not touched.
            renderer.minSize = {style.side, style.side};
            renderer.minTouchSize = {44, 44};
            if (style.background)
                renderer.skins = {.normal = quadSkin(renderer.minSize, *style.background)};
            renderer.horizontalAlign = style.align;
            renderer.labelFormats = {.normal = style.format};
            renderer.padding = ui::Insets::symmetric(4, style.sidePadding);
        });
}

void ZantoroTheme::registerLists() {
    setInitializer<ui::List>(DEFAULT, listInitializer);
    setInitializer<ui::GroupedList>(DEFAULT, groupedListInitializer);
    setInitializer<ui::GroupedList>(ui::styles::INSET_LIST, insetGroupedListInitializer);
    setInitializer<ui::PickerList>(DEFAULT, member(&ZantoroTheme::pickerListInitializer));
}

// Pressed and selected rows look the same: both use the lit skin and dark text. The formats for
// all three states have the same family and size, so a state change recolours the text without
// resizing it.
void ZantoroTheme::itemRendererInitializer(ui::ItemRenderer& renderer, const ui::Scale9Textures& up,
                                           const ui::Scale9Textures& selectedAndDown) const {
    const ui::Skin lit = slicedSkin(selectedAndDown, TOUCH_SIZE);
    renderer.skins = {.normal = slicedSkin(up, TOUCH_SIZE), .down = lit, .selected = lit};
    renderer.labelFormats = {.normal = _formats.largeLightTextFormat,
                             .down = _formats.largeDarkTextFormat,
                             .selected = _formats.largeDarkTextFormat};
    renderer.horizontalAlign = ui::Align::Start;
    renderer.padding = {8, 24, 8, 32};
    renderer.gap = 20;
    renderer.minSize = renderer.minTouchSize = TOUCH_SIZE;
}

void ZantoroTheme::pickerListItemRendererInitializer(ui::ItemRenderer& renderer) const {
    // Has to run first. It fills the selected skin and format that are cleared next, and a gap
    // that is replaced further down.
    itemRendererInitializer(renderer, _skins.itemRendererUpSkinTextures, _skins.itemRendererSelectedSkinTextures);
    // A selected row differs only by its icon; a clear stand-in keeps the other labels in the same place.
    renderer.skins.selected.reset();
    renderer.labelFormats.selected.reset();
    const ui::Skin tick = imageSkin(_skins.pickerListItemSelectedIconTexture);
    renderer.icons = {.normal = quadSkin(tick.size, display::BLACK, 0), .selected = tick};
    renderer.itemHasIcon = false;
    renderer.gap = ui::UNBOUNDED;
    renderer.iconAtRight = true;
}

void ZantoroTheme::pickerListInitializer(ui::PickerList& picker) const {
    // Asked once per picker and copied into the nested initializer, so the way the list opens and
    // the way it is dressed cannot disagree.
    const bool onTablet = ui::isTablet();
    picker.opensInCallout = onTablet;
    picker.popUpMargin = 24;
    // Holds its own copy of the background and no pointer to the theme, so it can run whenever the
    // picker creates its list.
    picker.listInitializer = [onTablet, background = _skins.backgroundSkinTextures](ui::List& list) {
        list.verticalAlign = ui::Align::End;
        list.alwaysScrollsVertically = true;
        // Ties the rows to pickerListItemRendererInitializer through the name registered for it.
        list.rowStyleName = COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER;
        // In a callout the list gets size limits and no skin or padding of its own; elsewhere it
        // draws its own background with 8 of padding.
        if (onTablet) {
            list.minSize.width = 560;
            list.maxSize.height = 528;
        } else {
            list.skins = {.normal = slicedSkin(background, {20, 20})};
            list.padding = ui::Insets::all(8);
        }
    };
}

void ZantoroTheme::listInitializer(ui::List& list) {
    // Alpha 0 makes the background invisible while it keeps a size. The grouped list passes no
    // alpha and so takes quadSkin's default.
    list.skins = {.normal = quadSkin(TOUCH_SIZE, display::BLACK, 0)};
}

void ZantoroTheme::groupedListInitializer(ui::GroupedList& list) {
    list.skins = {.normal = quadSkin(TOUCH_SIZE, display::BLACK)};
}

void ZantoroTheme::insetGroupedListInitializer(ui::GroupedList& list) {
    // Each name must have a registered renderer: header and footer in registerGroupRenderers, the
    // four row kinds in registerItemRenderers. Skins are not set here.
    list.rowStyles = {.header = ui::styles::INSET_HEADER,
                      .footer = ui::styles::INSET_FOOTER,
                      .first = ui::styles::INSET_FIRST_ITEM,
                      .middle = ui::styles::INSET_ITEM,
                      .last = ui::styles::INSET_LAST_ITEM,
                      .single = ui::styles::INSET_SINGLE_ITEM};
    list.contentPadding = ui::Insets::all(18);
}

} // namespace api
