#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace net {
class ServerObject;
}

namespace api {

/// One entry of a high-score list.
class PlayerScore {
public:
    PlayerScore(std::string username, int score, std::string id = "", int rank = -1,
                std::optional<std::int64_t> datetime = std::nullopt, bool isCurrentUser = false)
        : _id(std::move(id)), _username(std::move(username)), _score(score), _rank(rank), _datetime(datetime),
          _isCurrentUser(isCurrentUser) {}

    /// None for an entry without a user name or a score.
    static std::optional<PlayerScore> fromServerObject(const net::ServerObject& entry);

    const std::string& username() const { return _username; }
    int score() const { return _score; }
    /// The server's id of the entry, which also names its pictures; empty when it gave none.
    const std::string& ID() const { return _id; }
    /// True only for the score that the player has just posted.
    bool isCurrentUser() const { return _isCurrentUser; }
    /// 1 for the best; 0 or less when the server gave none.
    int rank() const { return _rank; }
    /// Milliseconds since 1970 (UTC).
    std::optional<std::int64_t> datetime() const { return _datetime; }

private:
    std::string _id;
    std::string _username;
    int _score;
    int _rank;
    std::optional<std::int64_t> _datetime;
    bool _isCurrentUser;
};

} // namespace api
