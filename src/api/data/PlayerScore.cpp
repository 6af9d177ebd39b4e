/*
 * Reads a list entry from a server object; a score of 0 is accepted, as only a missing or mistyped
 * name or score rejects the entry.
 */
#include "api/data/PlayerScore.h"

#include "platform/net/ServerObject.h"

namespace api {

std::optional<PlayerScore> PlayerScore::fromServerObject(const net::ServerObject& entry) {
    const auto username = entry.get<std::string>("Username");
    const auto score = entry.get<int>("Score");
    if (!username || !score)
        return std::nullopt;
    return PlayerScore(*username, *score, entry.get<std::string>("ID").value_or(""),
                       entry.get<int>("Rank").value_or(-1), entry.get<std::int64_t>("DateTime"));
}

} // namespace api
