#pragma once

#include <span>
#include <string_view>

namespace game {

/// What the intermission's sign says about a feature that the next levels bring.
struct Announcement {
    std::string_view key;
    std::string_view title = "NOW SERVING";
    std::string_view description;
    int descriptionSize = 20;
    /// A texture's name; empty for none.
    std::string_view icon;
    double iconWidth = 50;
    /// The reward id that comes with it; empty for none.
    std::string_view reward;
};

std::span<const Announcement> announcements();

/// The announcement for a level's feature key, whatever its case; a blank one for a key that nobody knows.
/// Null where there is nothing to announce: without a key, or with one that only picks the board's drawing.
const Announcement* announcementFor(std::string_view key);

} // namespace game
