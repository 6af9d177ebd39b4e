/*
 * Names the online layer's styles, so that the theme's registrations and the screens share one
 * constant instead of repeating the text.
 */
#pragma once

#include <string_view>

/// The styles that the online layer's screens ask for.
namespace api::styles {

inline constexpr std::string_view HEADER = "zt-header";
inline constexpr std::string_view SUBHEADER = "zt-subheader";
// Bound for three control types, Label, TextRenderer and LinkTextField, so a change of meaning
// touches all of them.
inline constexpr std::string_view FINE_PRINT = "zt-fineprint";
inline constexpr std::string_view LINK_BUTTON = "link-button";
inline constexpr std::string_view FORM_INPUT = "zt-form-textinput";
inline constexpr std::string_view FORM_INPUT_MULTILINE = "zt-form-textinput-multiline";
// The scroll bar constants have the same identifiers as those in ui::styles but different values;
// the namespace decides which look is meant.
inline constexpr std::string_view HORIZONTAL_SCROLL_BAR = "zt-form-scollbar-hori";
inline constexpr std::string_view VERTICAL_SCROLL_BAR = "zt-form-scollbar-vert";

inline constexpr std::string_view LIST_RANK = "facesnap-list-rank";
/// The theme has no style of this name.
inline constexpr std::string_view LIST_ICON = "facesnap-list-icon";
inline constexpr std::string_view LIST_USER = "facesnap-list-user";
inline constexpr std::string_view LIST_SCORE = "facesnap-list-score";
inline constexpr std::string_view PREVIEW_TITLE = "facesnap-preview-title";
inline constexpr std::string_view PREVIEW_BOLD = "facesnap-preview-bold";
inline constexpr std::string_view PREVIEW_LIGHT = "facesnap-preview-light";
inline constexpr std::string_view PROGRESS_LIGHT = "facesnap-progress-light";

} // namespace api::styles
