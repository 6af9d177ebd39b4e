/*
 * Maps a level's feature key to the title, text, icon and optional reward of its sign.
 * announcementFor() normalises the key's case, sorts out the keys that call for no sign, then
 * searches the table and falls back on a blank entry. The pointers it returns refer to constants
 * that live as long as the program, so callers may keep them and must not delete them.
 */
#include "game/screens/Announcements.h"

#include "Constants.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Values follow the order of Announcement's members, and a row that ends early takes the defaults:
// "muffin" gets an icon width of 50 and no reward, while "espresso" sets both. Keys must be in
// lower case, or the lowered search key will not find them.
constexpr auto ANNOUNCEMENTS = std::to_array<Announcement>({
    {"muffin", "NOW SERVING", "Tasty Muffins!", 24, "gameboard-bg-muffin"},
    {"coffeepress", "NOW SERVING", "French Roast\nCoffee Press", 24, "gameboard-bg-coffeepress"},
    {"coffeepot", "NOW SERVING", "Guatemalan Blend\nCoffee Pot", 24, "gameboard-bg-coffeepot"},
    {"chafer", "NOW SERVING", "Single-Origin Ethiopian\nCoffee Chafer", 24, "gameboard-bg-chafer"},
    {"espresso", "ESPRESSO POWERUP", "Use the ESPRESSO powerup\nto refill the Perkwell's\ndispenser by 50%.", 20,
     "powerup-espresso", 75, Constants::REWARD_ESPRESSO},
    {"drag", "SUPER DRAG POWERUP",
     "Use the SUPER DRAG\npowerup to drag any\npiece in any direction\nfor TEN seconds.\n\n", 20, "gameboard-bg-drag",
     75, Constants::REWARD_SUPERDRAG},
    {"shuffle", "SHUFFLE POWERUP", "Use the SHUFFLE powerup\nto rearrange all of the\npieces on the board.\n\n", 20,
     "gameboard-bg-shuffle", 75, Constants::REWARD_SHUFFLE},
    {"bonus", "BONUS POINTS", "Receive bonus points for each\nmatch containing a rainbow-y,\nflashy-type bonus piece.",
     20, "gameboard-bg-bonus"},
    {"bomb", "COFFEE GO BOOM", "When matched, bombs\nremove every piece on the\nboard of the same type.", 20,
     "gameboard-bg-bomb"},
    {"indestructible", "CUSTOMER NOTICE",
     "Our supplier had a lil' mishap\nwith our last order. Some\npieces are made of solid\nsteel and can't be "
     "matched\nor moved. SORRIES!",
     20, "gameboard-bg-steelbean"},
    {"immovable", "WHOOPSIE DOODLES",
     "It looks like our bakery sent us\nthe wrong muffins. If you happen\nto find one of these immovable\nanchors, "
     "please refrain from\nattempting to eat it.",
     20, "gameboard-bg-anchor"},
    {"boardchanges", "STORE REMODELING",
     "Sorry for the inconvenience,\nbut we'll be doing some alterations\nto the store for a lil' bit. Check\nout our "
     "new board! Neat, right?",
     20, "gameboard-bg-pyramid"},
});

// Its text and icon are empty, but the title keeps its default, "NOW SERVING".
constexpr Announcement BLANK;

// These also have to be in lower case. A key listed here yields null even if the table above has a
// row for it.
constexpr auto DRAWING_KEYS =
    std::to_array<std::string_view>({"pyramid", "diamond", "bigx", "star", "donut", "dravin", "zantoro", "win"});

} // namespace

std::span<const Announcement> announcements() {
    return ANNOUNCEMENTS;
}

const Announcement* announcementFor(std::string_view key) {
    const std::string lowered = base::toLower(key);
    if (lowered.empty() || std::ranges::find(DRAWING_KEYS, lowered) != DRAWING_KEYS.end())
        return nullptr;
    const auto* found = std::ranges::find(ANNOUNCEMENTS, lowered, &Announcement::key);
    // Thus "Muffin" finds the first row, "Star" has returned null above, and an unknown key gets
    // the blank entry instead of null.
    return found == ANNOUNCEMENTS.end() ? &BLANK : found;
}

} // namespace game
