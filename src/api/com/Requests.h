#pragma once

#include "platform/display/Bitmap.h"
#include "platform/net/ServerObject.h"

#include <functional>

namespace api {

/// One extension request, complete when it is asked for.
struct ServerRequestData {
    /// The command.
    std::string type;
    net::ServerObject data;
    bool useRoom = true;
    /// Called when the request has been sent. It is not stored with the request.
    std::function<void()> callback;
};

struct QueuedRequestData {
    ServerRequestData request;
    /// The kind.
    std::string type;
};

/// A read of a room's variable that waits for the room.
struct RoomVarsRequestData {
    std::string room;
    /// The variable.
    std::string type;
};

namespace kinds {
inline constexpr const char* TRACKING = "tracking";
inline constexpr const char* CACHED_TRACKING = "cachedtracking";
inline constexpr const char* FACESNAP_IMAGES = "facesnapimages";
inline constexpr const char* SUBMIT_HIGH_SCORE = "submithighscore";
inline constexpr const char* SUBMIT_FACESNAP_HIGH_SCORE = "submitfacesnaphighscore";

/// Whether only a registered user may send it.
bool needsLogin(std::string_view kind);
} // namespace kinds

display::Bitmap makeThumbnail(const display::Bitmap& picture);

net::ServerObject pictureParameters(const std::string& gameid, const std::vector<std::string>& dataids);
/// A picture goes with its thumbnail; `picture` may be null.
net::ServerObject scoreParameters(int userid, const std::string& gameid, int score, const display::Bitmap* picture,
                                  bool includePictures);

} // namespace api
