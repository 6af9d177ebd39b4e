#pragma once

#include "platform/display/Event.h"

#include <string_view>

namespace ui::events {

using display::events::TRIGGERED;
/// On a control whose text, value or selection has changed.
inline constexpr std::string_view CHANGE = "change";
/// On an alert, before it is disposed. Data: std::string, the label of the button that closed it.
inline constexpr std::string_view CLOSE = "close";
/// On a navigator. Data: std::shared_ptr<Screen>, the screen that was replaced; null after the first.
inline constexpr std::string_view TRANSITION_COMPLETE = "transitionComplete";
/// On a control that has come onto the stage for the first time; bubbles up to the theme.
inline constexpr std::string_view STYLE_WANTED = "styleWanted";

} // namespace ui::events

/// The toolkit's stock styles, and the names that compound controls give to their parts.
namespace ui::styles {

inline constexpr std::string_view HEADING_LABEL = "heading-label";
inline constexpr std::string_view DETAIL_LABEL = "detail-label";

inline constexpr std::string_view CALL_TO_ACTION_BUTTON = "call-to-action-button";
inline constexpr std::string_view QUIET_BUTTON = "quiet-button";
inline constexpr std::string_view DANGER_BUTTON = "danger-button";
inline constexpr std::string_view BACK_BUTTON = "back-button";
inline constexpr std::string_view FORWARD_BUTTON = "forward-button";
inline constexpr std::string_view GROUP_BUTTON = "group-button";
inline constexpr std::string_view PICKER_BUTTON = "picker-button";
inline constexpr std::string_view TAB = "tab";

inline constexpr std::string_view SWITCH_THUMB = "switch-thumb";
inline constexpr std::string_view SWITCH_ON_TRACK = "switch-on-track";
inline constexpr std::string_view SLIDER_THUMB = "slider-thumb";
inline constexpr std::string_view SLIDER_MINIMUM_TRACK = "slider-minimum-track";
inline constexpr std::string_view SLIDER_MAXIMUM_TRACK = "slider-maximum-track";
inline constexpr std::string_view SCROLL_BAR_THUMB = "scroll-bar-thumb";
inline constexpr std::string_view HORIZONTAL_SCROLL_BAR = "horizontal-scroll-bar";
inline constexpr std::string_view VERTICAL_SCROLL_BAR = "vertical-scroll-bar";

inline constexpr std::string_view SEARCH_INPUT = "search-input";
inline constexpr std::string_view STEPPER_INPUT = "stepper-input";

inline constexpr std::string_view ACCESSORY_LABEL = "accessory-label";
inline constexpr std::string_view GROUP_FOOTER = "group-footer";
inline constexpr std::string_view INSET_LIST = "inset-list";
inline constexpr std::string_view INSET_ITEM = "inset-item";
inline constexpr std::string_view INSET_FIRST_ITEM = "inset-first-item";
inline constexpr std::string_view INSET_LAST_ITEM = "inset-last-item";
inline constexpr std::string_view INSET_SINGLE_ITEM = "inset-single-item";
inline constexpr std::string_view INSET_HEADER = "inset-header";
inline constexpr std::string_view INSET_FOOTER = "inset-footer";

inline constexpr std::string_view TOOLBAR = "toolbar";
inline constexpr std::string_view PANEL_HEADER = "panel-header";
inline constexpr std::string_view ALERT_HEADER = "alert-header";
inline constexpr std::string_view ALERT_MESSAGE = "alert-message";
inline constexpr std::string_view ALERT_BUTTON_GROUP = "alert-button-group";

} // namespace ui::styles
