/*
 * Registers the look of each kind of button under its style name and defines the initializers that
 * apply it. The three register methods fill the table; the initializers work on a single button
 * when they are called. Default and alert buttons take the zt path, while the stock styles, tabs
 * and picker buttons share baseButtonInitializer(). That shared step overwrites label formats,
 * padding, gap and minimum sizes, so whatever differs from it has to be set afterwards.
 */
#include "api/Assets.h"
#include "api/theme/ZantoroTheme.h"
#include "platform/ui/controls/ButtonGroup.h"

namespace api {
namespace {

using ui::Button;

constexpr display::Color TAB_BACKGROUND_COLOR = 0x1A1816;
constexpr display::Color TAB_DISABLED_BACKGROUND_COLOR = 0x292624;

// Leaves the selected states unset; buttonInitializer() adds them itself.
ui::ByState<ui::Skin> pressSkins(const ui::Scale9Textures& up, const ui::Scale9Textures& down,
                                 const ui::Scale9Textures& disabled, ui::Extent size) {
    return {.normal = slicedSkin(up, size), .down = slicedSkin(down, size), .disabled = slicedSkin(disabled, size)};
}

} // namespace

void ZantoroTheme::registerButtons() {
    // Alert buttons are listed here under the name that alertButtonGroupInitializer() gives its
    // group, which is how they get the default look.
    for (const std::string_view name : {DEFAULT, ui::styles::GROUP_BUTTON, COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON})
        setInitializer<Button>(name, member(&ZantoroTheme::ztButtonInitializer));
    setInitializer<Button>(styles::LINK_BUTTON, labelButtonInitializer);

    // Holds references into _skins, so copying a Style copies no textures, and the textures must
    // live as long as the initializers that use them.
    struct Style {
        std::string_view name;
        const ui::Scale9Textures& up;
        const ui::Scale9Textures& down;
        const ui::Scale9Textures& disabled;
        double paddingLeft = 16;
        double paddingRight = 16;
    };
    const std::initializer_list<Style> stockStyles{
        {ui::styles::CALL_TO_ACTION_BUTTON, _skins.buttonCallToActionUpSkinTextures,
         _skins.buttonCallToActionDownSkinTextures, _skins.buttonDisabledSkinTextures},
        {ui::styles::QUIET_BUTTON, _skins.buttonQuietUpSkinTextures, _skins.buttonQuietDownSkinTextures,
         _skins.buttonDisabledSkinTextures},
        {ui::styles::DANGER_BUTTON, _skins.buttonDangerUpSkinTextures, _skins.buttonDangerDownSkinTextures,
         _skins.buttonDisabledSkinTextures},
        {ui::styles::BACK_BUTTON, _skins.buttonBackUpSkinTextures, _skins.buttonBackDownSkinTextures,
         _skins.buttonBackDisabledSkinTextures, 28, 16},
        {ui::styles::FORWARD_BUTTON, _skins.buttonForwardUpSkinTextures, _skins.buttonForwardDownSkinTextures,
         _skins.buttonForwardDisabledSkinTextures, 16, 28},
    };
    // Each style is captured by value, because both the loop variable and the list are gone by the
    // time an initializer runs.
    for (const Style& style : stockStyles)
        setInitializer<Button>(style.name, [this, style](Button& button) {
            button.skins = pressSkins(style.up, style.down, style.disabled, CONTROL_SIZE);
            baseButtonInitializer(button);
            // Set after the base step, which puts its own padding on all sides. The back style
            // ends with 28 on the left and 16 on the right, the forward style with the reverse,
            // and the other three with 16 on both; top and bottom stay as the base left them.
            button.padding.left = style.paddingLeft;
            button.padding.right = style.paddingRight;
        });
}

// Covers buttons that serve as pieces of other controls, along with tabs and picker buttons.
// Thumbs get skins and sizes but no label settings, and the slider tracks and the scroll bar thumb
// are registered with nothingInitializer.
void ZantoroTheme::registerButtonParts() {
    for (const std::string_view name : {ui::styles::SWITCH_THUMB, ui::styles::SLIDER_THUMB})
        setInitializer<Button>(name, member(&ZantoroTheme::simpleButtonInitializer));
    for (const std::string_view name :
         {ui::styles::SLIDER_MINIMUM_TRACK, ui::styles::SLIDER_MAXIMUM_TRACK, ui::styles::SCROLL_BAR_THUMB})
        setInitializer<Button>(name, nothingInitializer);
    setInitializer<Button>(ui::styles::SWITCH_ON_TRACK, member(&ZantoroTheme::toggleSwitchTrackInitializer));
    setInitializer<Button>(ui::styles::PICKER_BUTTON, member(&ZantoroTheme::pickerListButtonInitializer));
    setInitializer<Button>(ui::styles::TAB, member(&ZantoroTheme::tabInitializer));
}

void ZantoroTheme::registerButtonGroups() {
    setInitializer<ui::ButtonGroup>(DEFAULT, buttonGroupInitializer);
    setInitializer<ui::ButtonGroup>(ui::styles::ALERT_BUTTON_GROUP, alertButtonGroupInitializer);
}

void ZantoroTheme::ztButtonInitializer(Button& button) const {
    // The second argument is a scale here, not a size as in pressSkins(). Only the normal state is
    // given a skin.
    button.skins = {.normal = slicedSkin(_skins.ztButtonDefaultScale9Textures, Assets::textureScale())};
    ztBaseButtonInitializer(button);
}

void ZantoroTheme::ztBaseButtonInitializer(Button& button) const {
    button.labelFormats = {.normal = _formats.ztButtonBoldTextFormat};
    button.labelRenderer().shadow = ui::TextShadow{.color = display::BLACK, .alpha = 0.65, .blur = 1};
    button.labelOffset = {-1, -1};
    button.useHandCursor = true;
    // This padding and the height of 34 below match BUTTON_PADDING and BUTTON_HEIGHT in
    // Widgets.cpp, which makeButton() sets on its own, so a change of the default size concerns
    // both places.
    button.padding = ui::Insets::all(5);
    button.minSize = button.minTouchSize = {74, 34};
}

// The label formats are replaced as a whole, so a format set before this call is lost. Skins are
// not touched and may be set on either side of it.
void ZantoroTheme::baseButtonInitializer(Button& button) const {
    button.labelFormats = {.normal = _formats.darkUITextFormat, .disabled = _formats.darkUIDisabledTextFormat};
    button.padding = ui::Insets::symmetric(8, 16);
    button.gap = 12;
    button.minSize = CONTROL_SIZE;
    button.minTouchSize = TOUCH_SIZE;
}

void ZantoroTheme::buttonInitializer(Button& button) const {
    button.skins = pressSkins(_skins.buttonUpSkinTextures, _skins.buttonDownSkinTextures,
                              _skins.buttonDisabledSkinTextures, CONTROL_SIZE);
    // Has to follow the assignment above, which replaces the whole set of skins and would wipe the
    // selected ones.
    button.skins.selected = slicedSkin(_skins.buttonSelectedUpSkinTextures, CONTROL_SIZE);
    button.skins.selectedDisabled = slicedSkin(_skins.buttonSelectedDisabledSkinTextures, CONTROL_SIZE);
    baseButtonInitializer(button);
}

void ZantoroTheme::tabInitializer(Button& tab) const {
    tab.skins = {.normal = quadSkin(TOUCH_SIZE, TAB_BACKGROUND_COLOR),
                 .down = slicedSkin(_skins.tabDownSkinTextures),
                 .disabled = quadSkin(TOUCH_SIZE, TAB_DISABLED_BACKGROUND_COLOR),
                 .selected = slicedSkin(_skins.tabSelectedSkinTextures),
                 .selectedDisabled = slicedSkin(_skins.tabSelectedDisabledSkinTextures)};
    baseButtonInitializer(tab);
    // The base step has just set the dark format and the smaller control size. Only the normal
    // format is exchanged for the light one; the disabled label stays as the base set it.
    tab.labelFormats.normal = _formats.lightUITextFormat;
    tab.minSize = TOUCH_SIZE;
}

void ZantoroTheme::labelButtonInitializer(Button& button) {
    button.useHandCursor = true;
}

// Uses the same three skins as buttonInitializer(), but leaves out the selected states and
// everything that concerns a label.
void ZantoroTheme::simpleButtonInitializer(Button& thumb) const {
    thumb.skins = pressSkins(_skins.buttonUpSkinTextures, _skins.buttonDownSkinTextures,
                             _skins.buttonDisabledSkinTextures, CONTROL_SIZE);
    thumb.minSize = CONTROL_SIZE;
    thumb.minTouchSize = TOUCH_SIZE;
}

void ZantoroTheme::toggleSwitchTrackInitializer(Button& track) const {
    // The track has a fixed size of its own instead of CONTROL_SIZE, and sets no minimum sizes.
    constexpr ui::Extent SIZE{140, 60};
    track.skins = {.normal = slicedSkin(_skins.backgroundSkinTextures, SIZE),
                   .disabled = slicedSkin(_skins.backgroundDisabledSkinTextures, SIZE)};
}

void ZantoroTheme::pickerListButtonInitializer(Button& button) const {
    buttonInitializer(button);
    button.setIcon(imageSkin(_skins.pickerListButtonIconTexture, true));
    // Replaces the gap of 12 that came with buttonInitializer(), so it cannot move above that
    // call.
    button.gap = ui::UNBOUNDED;
    button.iconAtRight = true;
}

void ZantoroTheme::buttonGroupInitializer(ui::ButtonGroup& group) {
    // Only the width is given a minimum. Justify stretches the buttons to the width of the group,
    // so they come out equally wide whatever their labels.
    group.minSize.width = 560;
    group.layout = ui::VerticalLayout{.gap = 18, .horizontalAlign = ui::Align::Justify};
}

void ZantoroTheme::alertButtonGroupInitializer(ui::ButtonGroup& group) {
    group.layout = ui::HorizontalLayout{12, ui::Align::Center, ui::Align::Justify};
    group.padding = ui::Insets::all(12);
    // Must be a name that registerButtons() knows, since it selects the initializer for the
    // buttons the group makes.
    group.buttonStyleName = COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON;
}

} // namespace api
