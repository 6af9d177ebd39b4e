#pragma once

#include "api/data/PlayerScore.h"
#include "platform/display/Bitmap.h"

// What goes out when an entry is shared.
namespace api {

/// `topTitle` is what the best player is called.
std::string createShareMessage(const PlayerScore& entry, const std::string& topTitle);

/// An opaque picture of 480 by 480: the maker's header, the game's icon and title, and the photo, 480 by 360, under a
/// band with the entry's rank, name and score. The icon may be null.
display::Bitmap generateFacesnapShareBitmap(const PlayerScore& entry, const display::Bitmap& photo,
                                            const display::Bitmap* gameIcon);

} // namespace api
