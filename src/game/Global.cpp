/*
 * Creates the shared game data on first use and opens web pages for the game.
 */
#include "game/Global.h"

#include "Assets.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace game {
namespace {

GameData loadGameData() {
    const services::Services& services = services::Services::current();
    const std::string levelData = Assets::getLevelData();
    try {
        return {*services.storage, levelData};
    } catch (const base::InputError& error) {
        // The parser's message names the place inside the level data but not the file, so the path
        // is put in front.
        throw base::InputError(fmt::format("{}: {}", services.levelFile.string(), error.what()));
    }
}

} // namespace

GameData& Global::Data() {
    // If loading throws, the static stays unmade and the next call tries again.
    static GameData data = loadGameData();
    return data;
}

void Global::navigateToURL(std::string_view address, std::string_view tag) {
    std::string link(address);
    // The tag starts a query with "?", so an address that comes with a tag must not have a query
    // already.
    if (!tag.empty())
        link += fmt::format("?utm_source=ingame&utm_medium=flash&utm_content={}&utm_campaign=perkwell", tag);
    if (!services::Services::current().browser->open(link))
        base::trace("navigateToURL Failed");
}

} // namespace game
