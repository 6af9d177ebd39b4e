#pragma once

#include "api/data/PlayerScore.h"
#include "platform/display/Texture.h"

#include <ostream>

namespace api {

/// One entry of the photo high-score list. Its full picture, once fetched, is in the image store.
class FacesnapHighScore : public PlayerScore {
public:
    using PlayerScore::PlayerScore;
    explicit FacesnapHighScore(PlayerScore score) : PlayerScore(std::move(score)) {}

    /// None for an entry without a user name or a score.
    static std::optional<FacesnapHighScore> fromServerObject(const net::ServerObject& entry) {
        return std::optional<FacesnapHighScore>(PlayerScore::fromServerObject(entry));
    }

    /// The thumbnail in its frame, the bare frame, or none. A framed thumbnail goes with the last record that holds it.
    display::Texture iconTexture;
    /// A thumbnail came with the entry.
    bool hasImage = false;
};

inline std::ostream& operator<<(std::ostream& log, const FacesnapHighScore& entry) {
    return log << "[FacesnapHighScore] " << entry.username() << ", " << entry.score();
}

} // namespace api
