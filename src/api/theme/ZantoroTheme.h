#pragma once

#include "api/theme/StyleNames.h"
#include "api/theme/ThemeFormats.h"
#include "api/theme/ThemeSkins.h"
#include "platform/ui/core/Theme.h"

namespace ui {
class Button;
class ItemRenderer;
class PickerList;
class TextInput;
} // namespace ui

namespace api {

/// The look of the online layer. Make it before the first control and keep it: it styles controls while it lives.
/// Screens only put style names (StyleNames.h) on their controls. Every size is in points, the same on every device.
class ZantoroTheme : public ui::Theme {
public:
    static constexpr std::string_view COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON = "zt-alert-button";
    static constexpr std::string_view COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER = "zt-picker-item";

    /// Without a container it watches the whole stage. Throws base::InputError.
    explicit ZantoroTheme(display::Sprite* container = nullptr);

private:
    /// The name under which a class's default style is registered.
    static constexpr std::string_view DEFAULT{};
    /// The side of a stock control, and of the least area in which it takes touches.
    static constexpr ui::Extent CONTROL_SIZE{60, 60};
    static constexpr ui::Extent TOUCH_SIZE{88, 88};

    /// A style that sets nothing still keeps the class's default away.
    static void nothingInitializer(ui::Control& /*control*/) {}

    // LabelStyles.cpp
    void registerLabels();
    void registerHtmlTexts();

    // ButtonStyles.cpp
    void registerButtons();
    void registerButtonParts();
    void registerButtonGroups();
    void ztButtonInitializer(ui::Button& button) const;
    void baseButtonInitializer(ui::Button& button) const;
    void buttonInitializer(ui::Button& button) const;
    void tabInitializer(ui::Button& tab) const;

    // ListStyles.cpp
    void registerItemRenderers();
    void registerGroupRenderers();
    void registerLists();
    void itemRendererInitializer(ui::ItemRenderer& renderer, const ui::Scale9Textures& up,
                                 const ui::Scale9Textures& selectedAndDown) const;
    void pickerListItemRendererInitializer(ui::ItemRenderer& renderer) const;
    void pickerListInitializer(ui::PickerList& picker) const;

    // InputStyles.cpp
    void registerTextInputs();
    void registerSelectionControls();
    void baseTextInputInitializer(ui::TextInput& input, const ui::Scale9Textures& background, double width) const;
    void ztFormTextInputInitializer(ui::TextInput& input, double fontSize) const;

    // ContainerStyles.cpp
    void registerContainers();
    void registerPanels();
    void registerScrollBars();
    void registerIndicators();

    const ThemeFormats _formats;
    const ThemeSkins _skins;
};

} // namespace api
