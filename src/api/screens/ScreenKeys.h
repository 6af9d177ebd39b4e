/*
 * Names the overlay's screens by text that is compared by content, so the values must stay
 * distinct for the registration lookup and the gate checks to tell the screens apart.
 */
#pragma once

#include <string_view>

/// What the overlay's navigator knows its screens by.
namespace api::screens::keys {

inline constexpr std::string_view SIGNUP = "signup";
inline constexpr std::string_view LOGIN = "login";
inline constexpr std::string_view CONNECTING = "connecting";
inline constexpr std::string_view NOT_CONNECTED = "notconnected";
inline constexpr std::string_view FIRST_USE = "firstuse";
inline constexpr std::string_view HIGH_SCORES = "facesnap-high-scores";
inline constexpr std::string_view SNAPSHOT = "facesnap-snapshot";
inline constexpr std::string_view FACEBOOK_SHARE = "facesnap-fbshare";

} // namespace api::screens::keys
