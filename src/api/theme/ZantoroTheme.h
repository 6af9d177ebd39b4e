#pragma once

#include "api/theme/StyleNames.h"
#include "api/theme/ThemeFormats.h"
#include "api/theme/ThemeSkins.h"
#include "platform/ui/core/Theme.h"

namespace ui {
class Button;
class ButtonGroup;
class Callout;
class GroupedList;
class Header;
class ItemRenderer;
class List;
class NumericStepper;
class PageIndicator;
class Panel;
class PickerList;
class ProgressBar;
class ScrollContainer;
class ScrollText;
class Slider;
class TextInput;
class TextRenderer;
class ToggleSwitch;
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

    /// A member function as a style.
    template <typename T>
    std::function<void(T&)> member(void (ZantoroTheme::*initializer)(T&) const) const {
        return std::bind_front(initializer, this);
    }

    // LabelStyles.cpp
    void registerLabels();
    void registerHtmlTexts();
    void itemRendererAccessoryLabelInitializer(ui::TextRenderer& label) const;

    // ButtonStyles.cpp
    void registerButtons();
    void registerButtonParts();
    void registerButtonGroups();
    void ztButtonInitializer(ui::Button& button) const;
    void ztBaseButtonInitializer(ui::Button& button) const;
    void baseButtonInitializer(ui::Button& button) const;
    void buttonInitializer(ui::Button& button) const;
    void tabInitializer(ui::Button& tab) const;
    static void labelButtonInitializer(ui::Button& button);
    void simpleButtonInitializer(ui::Button& thumb) const;
    void toggleSwitchTrackInitializer(ui::Button& track) const;
    void pickerListButtonInitializer(ui::Button& button) const;
    static void buttonGroupInitializer(ui::ButtonGroup& group);
    static void alertButtonGroupInitializer(ui::ButtonGroup& group);

    // ListStyles.cpp
    void registerItemRenderers();
    void registerGroupRenderers();
    void registerLists();
    void itemRendererInitializer(ui::ItemRenderer& renderer, const ui::Scale9Textures& up,
                                 const ui::Scale9Textures& selectedAndDown) const;
    void pickerListItemRendererInitializer(ui::ItemRenderer& renderer) const;
    void pickerListInitializer(ui::PickerList& picker) const;
    static void listInitializer(ui::List& list);
    static void groupedListInitializer(ui::GroupedList& list);
    static void insetGroupedListInitializer(ui::GroupedList& list);

    // InputStyles.cpp
    void registerTextInputs();
    void registerSelectionControls();
    void baseTextInputInitializer(ui::TextInput& input, const ui::Scale9Textures& background, double width) const;
    void ztFormTextInputInitializer(ui::TextInput& input, double fontSize) const;
    void textInputInitializer(ui::TextInput& input) const;
    void searchTextInputInitializer(ui::TextInput& input) const;
    void numericStepperTextInputInitializer(ui::TextInput& input) const;
    void ztFormTextInputMultilineInitializer(ui::TextInput& input) const;
    void sliderInitializer(ui::Slider& slider) const;
    void toggleSwitchInitializer(ui::ToggleSwitch& toggleSwitch) const;
    static void numericStepperInitializer(ui::NumericStepper& stepper);

    // ContainerStyles.cpp
    void registerContainers();
    void registerPanels();
    void registerScrollBars();
    void registerIndicators();
    void scrollTextInitializer(ui::ScrollText& text) const;
    void scrollContainerToolbarInitializer(ui::ScrollContainer& toolbar) const;
    void headerInitializer(ui::Header& header) const;
    void calloutInitializer(ui::Callout& callout) const;
    void headerWithoutBackgroundInitializer(ui::Header& header) const;
    void panelInitializer(ui::Panel& panel) const;
    void pageIndicatorInitializer(ui::PageIndicator& indicator) const;
    void progressBarInitializer(ui::ProgressBar& bar) const;

    const ThemeFormats _formats;
    const ThemeSkins _skins;
};

} // namespace api
