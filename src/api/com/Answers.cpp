/*
 * Picks scores and pictures out of loosely typed server objects. A reader gives none when its list
 * or a needed field is missing, whereas an unusable element inside a list is merely left out.
 * Pictures go to the image store by the entry's ID, and the responses carry only IDs or textures.
 */
#include "api/com/Answers.h"

#include "api/Assets.h"
#include "api/data/Pictures.h"

namespace api {
namespace {

namespace protocol = net::protocol;

// A picture without a tag matches no format.
bool isTagged(const net::ServerObject& picture, const protocol::PictureFormat& format) {
    return picture.get<std::string>("Tag") == format.tag;
}

/// The last picture of that format among an entry's.
const base::Bytes* findPicture(const net::ServerObject& data, const protocol::PictureFormat& format) {
    const base::Bytes* found = nullptr;
    // A later match replaces an earlier one, even when it has no data and so gives null.
    for (const net::ServerObject* picture : data.objectsIn("DataBinary")) {
        if (isTagged(*picture, format))
            found = picture->find<base::Bytes>("Data");
    }
    // Points into the answer, so it must be used while that still exists.
    return found;
}

void setThumbnail(FacesnapHighScore& entry, const base::Bytes& bytes) {
    entry.hasImage = true;
    entry.iconTexture = Assets::addFacesnapFromByteArray(entry.ID(), "", bytes, pictures::THUMB_IMAGE_RECT, true);
}

// The prefix keeps a full picture apart from the thumbnail with the same ID. The result tells
// whether the store took it.
bool keepFullPicture(const std::string& id, const base::Bytes& bytes, display::Size size) {
    return Assets::addFacesnap(Assets::FULL_PICTURE_PREFIX + id, bytes, size);
}

Response readPhotoList(const std::vector<const net::ServerObject*>& elements) {
    HighScoreListData<FacesnapHighScore> list;
    for (const net::ServerObject* element : elements) {
        auto entry = FacesnapHighScore::fromServerObject(*element);
        // Unreadable entries are skipped, so the list may be shorter than the server's. Even an
        // empty one makes a response.
        if (!entry)
            continue;
        // An entry without a picture shows the small frame, and hasImage is not set for it here.
        if (const auto* thumbnail = element->find<base::Bytes>("ImageData"))
            setThumbnail(*entry, *thumbnail);
        else
            entry->iconTexture = Assets::getTexture(Assets::SMALL_FRAME);
        list.scores.push_back(std::move(*entry));
    }
    return {responses::FACESNAP_HIGH_SCORES, std::move(list), true};
}

Response readPlainList(const std::vector<const net::ServerObject*>& elements) {
    HighScoreListData<PlayerScore> list;
    for (const net::ServerObject* element : elements) {
        if (auto entry = PlayerScore::fromServerObject(*element))
            list.scores.push_back(std::move(*entry));
    }
    return {responses::HIGH_SCORES, std::move(list), true};
}

} // namespace

std::optional<Response> readPictures(const net::ServerObject& answer) {
    // A missing list gives no response, while an empty one gives a response without IDs.
    if (!answer.find<net::ServerArray>("Images"))
        return std::nullopt;
    FacesnapImagesData kept;
    for (const net::ServerObject* picture : answer.objectsIn("Images")) {
        const auto* id = picture->find<std::string>("DataID");
        const auto* bytes = picture->find<base::Bytes>("Data");
        // Anything not tagged as a full picture gets the 320 size, also one without a tag.
        const display::Size size =
            isTagged(*picture, protocol::FULL_PICTURE) ? pictures::FULL_IMAGE_RECT : pictures::FULL_IMAGE_RECT_320;
        // Only pictures that were stored are listed, so the receiver can expect to find each ID
        // there.
        if (id && bytes && keepFullPicture(*id, *bytes, size))
            kept.ids.push_back(*id);
    }
    return Response(responses::FACESNAP_IMAGES, std::move(kept));
}

std::optional<Response> processPlayerDataResponse(const net::ServerObject& answer) {
    const std::string username = answer.get<std::string>("Username").value_or("");
    const auto* data = answer.find<net::ServerObject>("Data");
    // Without "Data" the score is 0, and the check below then returns before data is used again. A
    // real score of 0 is dropped the same way.
    const int score = data ? data->get<int>("DataInt").value_or(0) : 0;
    if (answer.get<std::string>("Type") != protocol::HIGH_SCORE || username.empty() || score == 0)
        return std::nullopt;

    const auto datetime = answer.get<std::int64_t>("DateTime");
    // A time of 0 means no date, just like a missing one.
    FacesnapHighScore entry(username, score, data->get<std::string>("DataID").value_or(""),
                            data->get<int>("Rank").value_or(0), datetime == 0 ? std::nullopt : datetime, true);
    // A full picture is looked for only beside a thumbnail, and just one is kept: the old format
    // wins, with its smaller size.
    if (const auto* thumbnail = findPicture(*data, protocol::THUMBNAIL)) {
        setThumbnail(entry, *thumbnail);
        if (const auto* old = findPicture(*data, protocol::OLD_FULL_PICTURE))
            keepFullPicture(entry.ID(), *old, pictures::FULL_IMAGE_RECT_320);
        else if (const auto* full = findPicture(*data, protocol::FULL_PICTURE))
            keepFullPicture(entry.ID(), *full, pictures::FULL_IMAGE_RECT);
    }
    return Response(responses::PLAYER_SCORE, {std::move(entry)});
}

// The name has to be that of one of the two lists; another array among the variables gives none.
std::optional<Response> readHighScores(const std::string& variable, const net::ServerObject& variables) {
    if (!variables.find<net::ServerArray>(variable))
        return std::nullopt;
    if (variable == protocol::FACESNAP_HIGH_SCORES)
        return readPhotoList(variables.objectsIn(variable));
    if (variable == protocol::HIGH_SCORES)
        return readPlainList(variables.objectsIn(variable));
    return std::nullopt;
}

} // namespace api
