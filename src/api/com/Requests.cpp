/*
 * Builds the parameter objects for requests about pictures and scores, and tells which kinds of
 * request need a login. The functions keep no state; a score's picture is copied into the
 * parameters as tagged pixel data, together with a smaller version drawn here.
 */
#include "api/com/Requests.h"

#include "api/data/Pictures.h"

namespace api {
namespace {

namespace protocol = net::protocol;

net::ServerObject tagged(const display::Bitmap& picture, const protocol::PictureFormat& format) {
    return {{"Data", picture.toArgb()}, {"Tag", format.tag}};
}

} // namespace

bool kinds::needsLogin(std::string_view kind) {
    return kind == SUBMIT_HIGH_SCORE || kind == SUBMIT_FACESNAP_HIGH_SCORE;
}

display::Bitmap makeThumbnail(const display::Bitmap& picture) {
    const auto shrunk = [](int pixels) {
        // Multiplies before dividing, as the ratio of the two widths alone would be cut to an
        // integer. If they were 80 and 320, a height of 240 would give 60.
        return pixels * pictures::THUMB_IMAGE_RECT.width / pictures::FULL_IMAGE_RECT.width;
    };
    const double scale = static_cast<double>(pictures::THUMB_IMAGE_RECT.width) / pictures::FULL_IMAGE_RECT.width;
    display::Bitmap thumbnail(shrunk(picture.width()), shrunk(picture.height()));
    // One scale, taken from the widths, serves both axes, so the picture keeps its proportions.
    thumbnail.draw(picture, display::Matrix{.a = scale, .d = scale}, display::Smoothing::Bilinear);
    return thumbnail;
}

net::ServerObject pictureParameters(const std::string& gameid, const std::vector<std::string>& dataids) {
    return {{"GameAPIID", gameid},
            {"Type", protocol::FACESNAP_IMAGES},
            {"DataIDs", net::ServerArray(dataids.begin(), dataids.end())}};
}

net::ServerObject scoreParameters(int userid, const std::string& gameid, int score, const display::Bitmap* picture,
                                  bool includePictures) {
    net::ServerObject data{{"DataInt", score}, {"DataText", ""}, {"ReturnCall", true}};
    // Without a picture the DataBinary key is left out altogether rather than sent empty.
    if (picture) {
        data.put("DataBinary", net::ServerArray{tagged(*picture, protocol::FULL_PICTURE),
                                                tagged(makeThumbnail(*picture), protocol::THUMBNAIL)});
    }
    return {{"UserID", userid},
            {"GameAPIID", gameid},
            {"Type", protocol::HIGH_SCORE},
            {"Data", std::move(data)},
            {"IncBinary", includePictures}};
}

} // namespace api
