/*
 * Dresses text inputs, toggles, sliders and numeric steppers. Stock text inputs go through
 * baseTextInputInitializer and the online layer's form inputs through ztFormTextInputInitializer;
 * the variants call one of these first and then adjust the result. Skins and icons are built anew
 * for each control, while formats come from the shared _formats or are put together on the spot.
 */
#include "api/theme/ZantoroTheme.h"
#include "platform/ui/controls/Range.h"
#include "platform/ui/controls/Selection.h"

namespace api {
namespace {

using ui::TextInput;

// Skin width of plain and search inputs; the stepper's input uses CONTROL_SIZE.width instead.
constexpr double STOCK_INPUT_WIDTH = 264;
constexpr display::Color FORM_TEXT_COLOR = 0x777777;

} // namespace

void ZantoroTheme::registerTextInputs() {
    setInitializer<TextInput>(DEFAULT, member(&ZantoroTheme::textInputInitializer));
    setInitializer<TextInput>(ui::styles::SEARCH_INPUT, member(&ZantoroTheme::searchTextInputInitializer));
    setInitializer<TextInput>(ui::styles::STEPPER_INPUT, member(&ZantoroTheme::numericStepperTextInputInitializer));
    // Wrapped in a lambda because the initializer also needs a font size: 25 here, 15 for the
    // multiline style.
    setInitializer<TextInput>(styles::FORM_INPUT, [this](TextInput& input) { ztFormTextInputInitializer(input, 25); });
    setInitializer<TextInput>(styles::FORM_INPUT_MULTILINE, member(&ZantoroTheme::ztFormTextInputMultilineInitializer));
}

void ZantoroTheme::registerSelectionControls() {
    // Keeps only the pointer to kind, so callers must pass text that outlives the registration, as
    // the string literals below do. The icons are looked up when a button is styled, so a missing
    // picture shows up then and not at registration.
    const auto toggle = [this](const char* kind) {
        return [this, kind](ui::Button& button) {
            button.icons = _skins.toggleIcons(kind);
            button.labelFormats = {.normal = _formats.lightUITextFormat,
                                   .disabled = _formats.lightUIDisabledTextFormat,
                                   .selectedDisabled = _formats.lightUIDisabledTextFormat};
            button.gap = 8;
            button.minTouchSize = TOUCH_SIZE;
        };
    };
    setInitializer<ui::Radio>(DEFAULT, toggle("radio"));
    setInitializer<ui::Check>(DEFAULT, toggle("check"));

    setInitializer<ui::Slider>(DEFAULT, member(&ZantoroTheme::sliderInitializer));
    setInitializer<ui::ToggleSwitch>(DEFAULT, member(&ZantoroTheme::toggleSwitchInitializer));
    setInitializer<ui::NumericStepper>(DEFAULT, numericStepperInitializer);
}

void ZantoroTheme::baseTextInputInitializer(TextInput& input, const ui::Scale9Textures& background,
                                            double width) const {
    // The width shapes the skins alone. The minimum size below stays CONTROL_SIZE for every
    // caller, so a plain input's skins are 264 wide without 264 becoming its minimum.
    const ui::Extent size{width, CONTROL_SIZE.height};
    input.skins = {.normal = slicedSkin(background, size),
                   .disabled = slicedSkin(_skins.backgroundDisabledSkinTextures, size),
                   .focused = slicedSkin(_skins.backgroundFocusedSkinTextures, size)};
    input.minSize = CONTROL_SIZE;
    input.minTouchSize = TOUCH_SIZE;
    input.gap = 12;
    input.padding = {12, 14, 10, 14};
    input.textFormat = {"Helvetica", 24, ThemeFormats::LIGHT_TEXT_COLOR};
    input.promptFormat = _formats.lightTextFormat;
}

// Sets a single skin for the normal state and only the width of the minimum size; the minimum
// height is left as it was. fontSize affects typed text, while the prompt keeps its own format.
void ZantoroTheme::ztFormTextInputInitializer(TextInput& input, double fontSize) const {
    const auto background = ThemeSkins::formInputBackground();
    background->snapToPixels = true;
    input.skins = {.normal = background};
    input.minSize.width = 80;
    input.minTouchSize = {80, 50};
    input.gap = 12;
    input.padding = ui::Insets::symmetric(6, 5);
    input.textFormat = {ThemeFormats::SERIF, fontSize, FORM_TEXT_COLOR};
    input.promptFormat = _formats.ztFormPromptTextFormat;
}

void ZantoroTheme::textInputInitializer(TextInput& input) const {
    baseTextInputInitializer(input, _skins.backgroundInsetSkinTextures, STOCK_INPUT_WIDTH);
}

void ZantoroTheme::searchTextInputInitializer(TextInput& input) const {
    baseTextInputInitializer(input, _skins.backgroundInsetSkinTextures, STOCK_INPUT_WIDTH);
    input.icon = imageSkin(_skins.searchIconTexture, true);
}

void ZantoroTheme::numericStepperTextInputInitializer(TextInput& input) const {
    baseTextInputInitializer(input, _skins.backgroundSkinTextures, CONTROL_SIZE.width);
    // Must follow the base call, which sets a text format of its own and would overwrite this one.
    input.textFormat = _formats.lightCenteredUITextFormat;
    input.setEditable(false);
}

void ZantoroTheme::ztFormTextInputMultilineInitializer(TextInput& input) const {
    ztFormTextInputInitializer(input, 15);
    input.multiline = true;
}

void ZantoroTheme::sliderInitializer(ui::Slider& slider) const {
    // Uses the direction the slider has at this moment, so it must be set before styling; turning
    // the slider later does not resize these skins.
    const ui::Extent size = along(slider.direction, ui::Extent{210, 60});
    // Skins are built inside the loop, so the two tracks do not share skin objects.
    for (ui::Button* track : {&slider.minimumTrack(), &slider.maximumTrack()})
        track->skins = {.normal = slicedSkin(_skins.backgroundSkinTextures, size),
                        .down = slicedSkin(_skins.buttonDownSkinTextures, size),
                        .disabled = slicedSkin(_skins.backgroundDisabledSkinTextures, size)};
}

void ZantoroTheme::toggleSwitchInitializer(ui::ToggleSwitch& toggleSwitch) const {
    toggleSwitch.offLabelFormat = _formats.lightUITextFormat;
    toggleSwitch.onLabelFormat = _formats.selectedUITextFormat;
}

// Needs no theme state, so it is registered directly without member(). The text field between the
// buttons has its own style, STEPPER_INPUT.
void ZantoroTheme::numericStepperInitializer(ui::NumericStepper& stepper) {
    stepper.decrementButton().setLabel("-");
    stepper.incrementButton().setLabel("+");
}

} // namespace api
