/*
 * Cuts the theme's textures while the object is being built and keeps them as public members for
 * the style code to read. The work is done in the member initializers, which run in declaration
 * order: the atlas, then the stretchable skins, the plain textures and the zt ones. nine and three
 * pair a named region with the cuts that let it stretch, while region returns a bare texture. An
 * exception from an initializer leaves the constructor, so a ThemeSkins that exists has all its
 * textures. The functions at the end turn textures, or a plain colour, into a ui::Skin.
 */
#pragma once

#include "api/core/GameScale9Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/ui/core/Control.h"

namespace api {

/// The theme's textures, cut once and shared by all controls. A missing region throws base::InputError.
class ThemeSkins {
    // The cuts of a skin that stretches one way. Both numbers are lengths along the direction, not
    // positions: with 24 and 6 the first part covers 0 to 24, the second 24 to 30, and the third
    // is the rest.
    struct ThreeSlices {
        ui::Direction direction;
        double first;
        double second;
    };

    // A grid is the x, y, width and height of the middle cell. Here the cell runs from 5 to 27
    // both ways. The corners outside it keep their size when the skin is stretched, so a grid has
    // to lie inside its region.
    static constexpr ui::Rect DEFAULT_SCALE9_GRID{5, 5, 22, 22};
    static constexpr ui::Rect BUTTON_SCALE9_GRID{5, 5, 50, 50};
    // The border is 3 wider than that of the other buttons. Both cells have their centre at 30, (5
    // + 55) / 2 and (8 + 52) / 2, so it grows evenly on all sides.
    static constexpr ui::Rect BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
    static constexpr ui::Rect TAB_SCALE9_GRID{19, 19, 50, 50};
    // With y at 0 there is no top strip: the middle starts at the top edge and ends at 82.
    // Sideways, only the column from 13 to 15 stretches.
    static constexpr ui::Rect ITEM_RENDERER_SCALE9_GRID{13, 0, 2, 82};
    // The inset grids differ in the strips they keep. The first row keeps 13 at the top and the
    // last row nothing there; the single row starts at 13 like the first and ends at 13 + 62 = 75
    // like the last.
    static constexpr ui::Rect INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
    static constexpr ui::Rect INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
    static constexpr ui::Rect INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
    static constexpr ui::Rect ZT_BUTTON_DEFAULT_SCALE9_RECT{10, 10, 54, 14};
    static constexpr double BACK_BUTTON_SCALE3_REGION1 = 24;
    static constexpr double BACK_BUTTON_SCALE3_REGION2 = 6;
    static constexpr double FORWARD_BUTTON_SCALE3_REGION1 = 6;
    static constexpr double FORWARD_BUTTON_SCALE3_REGION2 = 6;
    static constexpr double SCROLL_BAR_THUMB_REGION1 = 6;
    static constexpr double SCROLL_BAR_THUMB_REGION2 = 14;

    static constexpr ThreeSlices BACK_BUTTON_SLICES{ui::Direction::Horizontal, BACK_BUTTON_SCALE3_REGION1,
                                                    BACK_BUTTON_SCALE3_REGION2};
    static constexpr ThreeSlices FORWARD_BUTTON_SLICES{ui::Direction::Horizontal, FORWARD_BUTTON_SCALE3_REGION1,
                                                       FORWARD_BUTTON_SCALE3_REGION2};
    // The two thumbs differ only in direction: along either axis the first two parts end at 6 and
    // at 6 + 14 = 20. The zt thumbs use these slices too, so a change here reaches both sets.
    static constexpr ThreeSlices HORIZONTAL_THUMB_SLICES{ui::Direction::Horizontal, SCROLL_BAR_THUMB_REGION1,
                                                         SCROLL_BAR_THUMB_REGION2};
    static constexpr ThreeSlices VERTICAL_THUMB_SLICES{ui::Direction::Vertical, SCROLL_BAR_THUMB_REGION1,
                                                       SCROLL_BAR_THUMB_REGION2};

    // Static because it runs as the initializer of _atlas, when no other member exists yet.
    static display::TextureAtlas loadAtlas();
    display::Texture region(std::string_view name) const;
    ui::Scale9Textures nine(std::string_view name, const ui::Rect& grid) const { return {region(name), grid}; }
    ui::Scale9Textures three(std::string_view name, ThreeSlices slices) const;
    /// These cut from the online layer's atlas, with the cuts doubled under HD.
    static ui::Scale9Textures ztNine(std::string_view name, const ui::Rect& grid);
    // Callers pass the cuts as they are without HD, 6 and 14 for the thumbs, and must not scale
    // them first.
    static ui::Scale9Textures ztThree(std::string_view name, ThreeSlices slices);

    // Has to stay ahead of the texture members. Members are initialized in the order of their
    // declaration, and those below call region, nine and three on this half-built object, which
    // need the atlas to be there.
    display::TextureAtlas _atlas = loadAtlas();

public:
    /// What forms and alerts stand on. It is cut alike with and without HD.
    static ui::Scale9Textures whitePanel();
    /// The frame of a form's input or picture box, with snapping off.
    static std::shared_ptr<GameScale9Image> formInputBackground();

    /// The icons of a "check" or a "radio".
    ui::ByState<ui::Skin> toggleIcons(const std::string& kind) const;

    ui::Scale9Textures backgroundSkinTextures = nine("background-skin", DEFAULT_SCALE9_GRID);
    ui::Scale9Textures backgroundInsetSkinTextures = nine("background-inset-skin", DEFAULT_SCALE9_GRID);
    ui::Scale9Textures backgroundDisabledSkinTextures = nine("background-disabled-skin", DEFAULT_SCALE9_GRID);
    ui::Scale9Textures backgroundFocusedSkinTextures = nine("background-focused-skin", DEFAULT_SCALE9_GRID);
    ui::Scale9Textures backgroundPopUpSkinTextures = nine("background-popup-skin", DEFAULT_SCALE9_GRID);

    // The states of one button share a grid, so its border keeps its width when the skin changes
    // from up to down. Only the selected pair has the wider border.
    ui::Scale9Textures buttonUpSkinTextures = nine("button-up-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonDownSkinTextures = nine("button-down-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonDisabledSkinTextures = nine("button-disabled-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonCallToActionUpSkinTextures = nine("button-call-to-action-up-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonCallToActionDownSkinTextures = nine("button-call-to-action-down-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonQuietUpSkinTextures = nine("button-quiet-up-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonQuietDownSkinTextures = nine("button-quiet-down-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonDangerUpSkinTextures = nine("button-danger-up-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonDangerDownSkinTextures = nine("button-danger-down-skin", BUTTON_SCALE9_GRID);
    ui::Scale9Textures buttonSelectedUpSkinTextures = nine("button-selected-up-skin", BUTTON_SELECTED_SCALE9_GRID);
    ui::Scale9Textures buttonSelectedDisabledSkinTextures =
        nine("button-selected-disabled-skin", BUTTON_SELECTED_SCALE9_GRID);
    ui::Scale9Textures buttonBackUpSkinTextures = three("button-back-up-skin", BACK_BUTTON_SLICES);
    ui::Scale9Textures buttonBackDownSkinTextures = three("button-back-down-skin", BACK_BUTTON_SLICES);
    ui::Scale9Textures buttonBackDisabledSkinTextures = three("button-back-disabled-skin", BACK_BUTTON_SLICES);
    ui::Scale9Textures buttonForwardUpSkinTextures = three("button-forward-up-skin", FORWARD_BUTTON_SLICES);
    ui::Scale9Textures buttonForwardDownSkinTextures = three("button-forward-down-skin", FORWARD_BUTTON_SLICES);
    ui::Scale9Textures buttonForwardDisabledSkinTextures = three("button-forward-disabled-skin", FORWARD_BUTTON_SLICES);
    ui::Scale9Textures tabDownSkinTextures = nine("tab-down-skin", TAB_SCALE9_GRID);
    ui::Scale9Textures tabSelectedSkinTextures = nine("tab-selected-skin", TAB_SCALE9_GRID);
    ui::Scale9Textures tabSelectedDisabledSkinTextures = nine("tab-selected-disabled-skin", TAB_SCALE9_GRID);

    // Row skins come in pairs, because itemRendererInitializer takes one texture for up and one
    // that serves both selected and down.
    ui::Scale9Textures itemRendererUpSkinTextures = nine("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID);
    ui::Scale9Textures itemRendererSelectedSkinTextures = nine("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID);
    ui::Scale9Textures insetItemRendererFirstUpSkinTextures =
        nine("list-inset-item-first-up-skin", INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    ui::Scale9Textures insetItemRendererFirstSelectedSkinTextures =
        nine("list-inset-item-first-selected-skin", INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    ui::Scale9Textures insetItemRendererLastUpSkinTextures =
        nine("list-inset-item-last-up-skin", INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    ui::Scale9Textures insetItemRendererLastSelectedSkinTextures =
        nine("list-inset-item-last-selected-skin", INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    ui::Scale9Textures insetItemRendererSingleUpSkinTextures =
        nine("list-inset-item-single-up-skin", INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
    ui::Scale9Textures insetItemRendererSingleSelectedSkinTextures =
        nine("list-inset-item-single-selected-skin", INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
    ui::Scale9Textures horizontalScrollBarThumbSkinTextures =
        three("horizontal-scroll-bar-thumb-skin", HORIZONTAL_THUMB_SLICES);
    ui::Scale9Textures verticalScrollBarThumbSkinTextures =
        three("vertical-scroll-bar-thumb-skin", VERTICAL_THUMB_SLICES);

    // These textures carry no cuts, so stretching one would scale its edges along with its middle.
    display::Texture headerBackgroundSkinTexture = region("header-background-skin");
    display::Texture pickerListButtonIconTexture = region("picker-list-icon");
    display::Texture pickerListItemSelectedIconTexture = region("picker-list-item-selected-icon");
    display::Texture drillDownIconTexture = region("list-accessory-drill-down-icon");
    display::Texture searchIconTexture = region("search-icon");
    display::Texture pageIndicatorNormalSkinTexture = region("page-indicator-normal-skin");
    display::Texture pageIndicatorSelectedSkinTexture = region("page-indicator-selected-skin");
    display::Texture calloutTopArrowSkinTexture = region("callout-arrow-top-skin");
    display::Texture calloutRightArrowSkinTexture = region("callout-arrow-right-skin");
    display::Texture calloutBottomArrowSkinTexture = region("callout-arrow-bottom-skin");
    display::Texture calloutLeftArrowSkinTexture = region("callout-arrow-left-skin");

    // The zt members come from static functions and do not depend on _atlas.
    ui::Scale9Textures ztWhiteBackgroundTextures = whitePanel();
    ui::Scale9Textures ztButtonDefaultScale9Textures = ztNine("default-btn-scale9", ZT_BUTTON_DEFAULT_SCALE9_RECT);
    ui::Scale9Textures ztHorizontalScrollBarThumbSkinTextures =
        ztThree("zt-horizontal-scroll-bar-thumb-skin", HORIZONTAL_THUMB_SLICES);
    ui::Scale9Textures ztVerticalScrollBarThumbSkinTextures =
        ztThree("zt-vertical-scroll-bar-thumb-skin", VERTICAL_THUMB_SLICES);
};

// The kinds of skin, each made for one control.
ui::Skin slicedSkin(const ui::Scale9Textures& textures, double textureScale = 1);
// Chosen when the second argument is an Extent, such as {60, 60}; a single number, or none,
// selects the overload with a texture scale.
ui::Skin slicedSkin(const ui::Scale9Textures& textures, ui::Extent size);
ui::Skin tiledSkin(const display::Texture& texture, ui::Extent size);
// The second argument is a flag, not a scale as in slicedSkin: a number passed here converts to
// bool, so 1 and 2 both mean true.
ui::Skin imageSkin(const display::Texture& texture, bool snapToPixels = false);
ui::Skin quadSkin(ui::Extent size, display::Color color, double alpha = 1);

} // namespace api
