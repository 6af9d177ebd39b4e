#pragma once

#include "api/facesnap/FacesnapHighScore.h"

#include <any>
#include <string_view>
#include <vector>

namespace api {

struct NoData {};

struct LoginResultData {
    bool success = false;
    /// The text that the player has been shown, on failure.
    std::string err;
};

template <typename Score>
struct HighScoreListData {
    std::vector<Score> scores;
};

struct PlayerScoreData {
    FacesnapHighScore playerscore;
};

struct FacesnapImagesData {
    /// The entries whose full pictures are now in the image store.
    std::vector<std::string> ids;
};

/// The name of a kind of response, and the data that comes with it.
template <typename DataType>
struct ResponseType {
    using Data = DataType;
    std::string_view name;
};

namespace responses {
inline constexpr ResponseType<LoginResultData> LOGIN{"login"};
inline constexpr ResponseType<LoginResultData> SIGNUP_FAILED{"signupfailed"};
inline constexpr ResponseType<NoData> LOGIN_NEEDED{"loginneeded"};
inline constexpr ResponseType<HighScoreListData<FacesnapHighScore>> FACESNAP_HIGH_SCORES{"facesnaphighscores"};
inline constexpr ResponseType<HighScoreListData<PlayerScore>> HIGH_SCORES{"highscores"};
inline constexpr ResponseType<FacesnapImagesData> FACESNAP_IMAGES{"facesnapimages"};
inline constexpr ResponseType<PlayerScoreData> PLAYER_SCORE{"playerscore"};
} // namespace responses

/// What the client hands to the front for one answer.
struct Response {
    template <typename Data>
    Response(ResponseType<Data> responseType, typename ResponseType<Data>::Data responseData, bool fromRoom = false)
        : type(responseType.name), data(std::move(responseData)), isRoom(fromRoom) {}

    std::string_view type;
    std::any data;
    /// Read from the game room's variables.
    bool isRoom;
};

} // namespace api
