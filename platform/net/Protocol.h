#pragma once

#include <cstddef>
#include <string_view>

/// The words that a game and its server agree on, above the wire. docs/server.md gives the fields of each message.
namespace net::protocol {

inline constexpr const char* ZONE = "Orvella";
inline constexpr const char* LOBBY = "Lobby";

// Commands. The first two are answered under their own names.
inline constexpr const char* USER_SALT = "usersalt";
inline constexpr const char* SIGNUP = "signup";
inline constexpr const char* TRACKING_REQUEST = "gametrackingreq";
inline constexpr const char* CACHED_TRACKING_REQUEST = "gamecachedtrackingreq";
inline constexpr const char* PLAYER_DATA_REQUEST = "playerdatareq";

// Answers. The last is also the "Type" of the player data request that it answers.
inline constexpr const char* TRACKING = "tracking";
inline constexpr const char* PLAYER_DATA = "playerdata";
inline constexpr const char* FACESNAP_IMAGES = "facesnapimages";

/// The "Type" of player data that is a score.
inline constexpr const char* HIGH_SCORE = "highscore";

// The game room's variables.
inline constexpr const char* FACESNAP_HIGH_SCORES = "facesnaphighscores";
inline constexpr const char* HIGH_SCORES = "highscores";

/// A picture travels as bare pixels, four bytes each: alpha, red, green, blue. Its tag tells its size.
struct PictureFormat {
    const char* tag;
    int width;
    int height;

    constexpr std::size_t byteCount() const { return std::size_t{4} * width * height; }
};

inline constexpr PictureFormat FULL_PICTURE{"IMAGE480;", 480, 360};
inline constexpr PictureFormat OLD_FULL_PICTURE{"IMAGE;", 320, 240};
inline constexpr PictureFormat THUMBNAIL{"THUMB;", 36, 27};

inline constexpr std::size_t SALT_SIZE = 32;
inline constexpr std::size_t MIN_USER_NAME_LENGTH = 6;

/// What a user name is made of: ASCII letters and digits. An empty text passes.
bool isAlphanumeric(std::string_view text);
/// NAME@DOMAIN.END. The first two start with a letter or a digit and go on with those, hyphens, dots and underscores;
/// the end is two to four letters.
bool isEmailAddress(std::string_view text);

} // namespace net::protocol
