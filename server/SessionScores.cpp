/*
 * Stores high scores with their photos and sends stored photos back. The loop checks the request
 * and copies what it needs, a storage job does the database work on that copy, and the
 * continuation sends the answer. A new score is also offered to the room, once it has its id.
 */
#include "platform/net/Protocol.h"
#include "server/Session.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

namespace protocol = net::protocol;

constexpr std::size_t MAX_PICTURES_PER_ANSWER = 8;
// Counting one picture more than an answer can hold leaves room for the names and ids around them.
static_assert((MAX_PICTURES_PER_ANSWER + 1) * protocol::FULL_PICTURE.byteCount() < net::MAX_REPLY_SIZE);

/// A score on its way into the database, and out again with its id and its rank.
struct Post {
    Score score;
    base::Bytes picture;
    // Filled in by the storage job; without a value the description has no "Rank".
    std::optional<int> rank;
};

/// Empty unless the score came with a picture of just that format.
base::Bytes findPicture(const net::ServerObject& data, const protocol::PictureFormat& format) {
    for (const net::ServerObject* picture : data.objectsIn("DataBinary")) {
        const auto* bytes = picture->find<base::Bytes>("Data");
        // A picture without a "Tag" yields an empty optional, which equals no tag, so it is passed
        // over.
        if (bytes && bytes->size() == format.byteCount() && picture->get<std::string>("Tag") == format.tag)
            return *bytes;
    }
    return {};
}

/// The score that an id names. Ids are given out as plain decimals, so no other spelling names one: "01", "+1" and
/// "1.0" name none.
std::optional<std::int64_t> scoreIdOf(const std::string& text) {
    std::int64_t id = 0;
    const char* end = text.data() + text.size();
    // from_chars alone would take "-5" and "007", so the first character is checked here.
    // Afterwards `stop == end` refuses "12x", and a number too large for 64 bits comes back as an
    // error.
    if (text.empty() || text[0] < '1' || text[0] > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && stop == end ? std::optional(id) : std::nullopt;
}

net::ServerObject tagged(const base::Bytes& bytes, const protocol::PictureFormat& format) {
    return {{"Tag", format.tag}, {"Data", bytes}};
}

net::ServerObject describe(const Post& post, bool withPictures) {
    // The id goes out as text, the form in which sendPictures reads it back.
    net::ServerObject data{{"DataInt", post.score.points}, {"DataID", std::to_string(post.score.id)}};
    if (post.rank)
        data.put("Rank", *post.rank);
    // postScore sets the thumbnail and the picture together or not at all, so testing one of them
    // is enough.
    if (withPictures && !post.picture.empty()) {
        data.put("DataBinary", net::ServerArray{tagged(post.score.thumbnail, protocol::THUMBNAIL),
                                                tagged(post.picture, protocol::FULL_PICTURE)});
    }
    return {{"Type", protocol::HIGH_SCORE},
            {"Username", post.score.userName},
            {"DateTime", post.score.date},
            {"Data", std::move(data)}};
}

net::Reply picturesReply(net::ServerArray images) {
    net::ExtensionResponse reply{protocol::FACESNAP_IMAGES, {}};
    reply.parameters.put("Images", std::move(images));
    return reply;
}

} // namespace

void Session::postScore(const net::ServerObject& request) {
    const net::Reply noEntry = net::ExtensionResponse{protocol::PLAYER_DATA, {{"Type", protocol::HIGH_SCORE}}};
    const auto* data = request.find<net::ServerObject>("Data");
    // Without "Data" the points are 0 and the request is refused below, so `data` is not null
    // wherever it is used after that check.
    const int points = data ? data->get<int>("DataInt").value_or(0) : 0;
    // The scorer is whoever is logged in; the request's "UserID" is only what the client says.
    if (!_user || _user->id == 0 || points <= 0)
        return send(noEntry);

    Post post{{.userName = _user->name, .points = points, .date = _server._options.date()}};
    base::Bytes thumbnail = findPicture(*data, protocol::THUMBNAIL);
    base::Bytes picture = findPicture(*data, protocol::FULL_PICTURE);
    // A photo that is not in order is left out; the score still counts.
    if (!thumbnail.empty() && !picture.empty()) {
        post.score.thumbnail = std::move(thumbnail);
        post.picture = std::move(picture);
    }

    // The score is added first because its rank is looked up by the new id. The lambda is mutable
    // so that it can fill in its own copy of the post and then move it out as the result.
    auto store = [&database = _server._database, userId = _user->id, post = std::move(post)]() mutable {
        post.score.id = database.addScore(userId, post.score, post.picture);
        post.rank = database.rankOfNewest(post.score.id, post.score.points);
        return std::move(post);
    };
    // Both flags are read now, since the continuation runs after this call has returned and must
    // not rely on the request.
    const bool wantsAnswer = data->get<bool>("ReturnCall").value_or(false);
    const bool wantsPictures = request.get<bool>("IncBinary").value_or(false);
    await(_server._storage, noEntry, std::move(store), [this, wantsAnswer, wantsPictures](Post stored) {
        if (wantsAnswer)
            answer(protocol::PLAYER_DATA, describe(stored, wantsPictures));
        // The room gets the score whether or not the client wanted an answer. This comes last
        // because it moves out the score that describe reads.
        _server._room.offer(std::move(stored.score));
    });
}

void Session::sendPictures(const net::ServerObject& request) {
    // The limit counts distinct, readable ids and not elements: "3", "3", "x", "5" gives 3 and 5,
    // and uses two of the eight places.
    std::vector<std::int64_t> ids;
    if (const auto* wanted = request.find<net::ServerArray>("DataIDs")) {
        for (const net::Value& element : *wanted) {
            if (ids.size() == MAX_PICTURES_PER_ANSWER)
                break;
            const auto* text = element.as<std::string>();
            const auto id = text ? scoreIdOf(*text) : std::nullopt;
            // A picture that is asked for twice is sent once.
            if (id && std::ranges::find(ids, *id) == ids.end())
                ids.push_back(*id);
        }
    }
    // An id without a picture is left out, so the answer may be shorter than the list; each image
    // carries its id for the client to match.
    const auto load = [&database = _server._database, ids] {
        net::ServerArray images;
        for (const std::int64_t id : ids) {
            if (const auto picture = database.findPicture(id)) {
                net::ServerObject image = tagged(*picture, protocol::FULL_PICTURE);
                image.put("DataID", std::to_string(id));
                images.emplace_back(std::move(image));
            }
        }
        return picturesReply(std::move(images));
    };
    // A failed read is answered with an empty list, just like a request that finds nothing.
    await(_server._storage, picturesReply({}), load, [this](const net::Reply& reply) { send(reply); });
}

} // namespace server
