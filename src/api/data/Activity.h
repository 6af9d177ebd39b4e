#pragma once

/// What the online layer reports to the game server. The game's analytics use other ids of the same numbering.
namespace api::activity {

inline constexpr int SIGNUP_ERROR = 5;
inline constexpr int SIGNUP_ACCEPTED = 6;
inline constexpr int LOGIN_ERROR = 7;
/// With 0 for a guest, 1 for a registered user.
inline constexpr int LOGIN = 8;
inline constexpr int CONNECTED = 37;
inline constexpr int CONNECTION_LOST = 39;
inline constexpr int OVERLAY_BUILT = 68;
inline constexpr int HIGH_SCORES_SCREEN = 69;
inline constexpr int SNAPSHOT_SCREEN = 70;
/// With 1 for a picture, 0 for none.
inline constexpr int SNAPSHOT_COMPLETE = 71;
inline constexpr int LOGIN_SCREEN = 72;
inline constexpr int SIGNUP_SCREEN = 73;
/// With 1 for a picture, 0 for none.
inline constexpr int SCORE_SUBMIT = 74;
inline constexpr int OVERLAY_HIDDEN = 75;
inline constexpr int CONNECTION_FAILED = 76;
inline constexpr int TERMS_SCREEN = 77;
inline constexpr int OVERLAY_SHOWN = 78;
/// With 0 for the switch to a user, 1 for a real logout.
inline constexpr int LOGOUT = 79;
/// With the score.
inline constexpr int TWITTER_SHARE = 81;
inline constexpr int FACEBOOK_SCREEN = 82;
/// With the score.
inline constexpr int FACEBOOK_SHARE = 83;

} // namespace api::activity
