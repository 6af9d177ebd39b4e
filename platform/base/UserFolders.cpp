/*
 * Finds the user's folders from environment variables and, for pictures, from the user-dirs.dirs
 * file in the configuration folder. Defaults within HOME serve where these say nothing usable.
 */
#include "platform/base/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace base {
namespace {

std::filesystem::path variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path xdgFolder(const char* name, const char* defaultInHome) {
    const std::filesystem::path named = variable(name);
    // A relative path counts as unset, as the XDG specification asks.
    return named.is_absolute() ? named : variable("HOME") / defaultInHome;
}

} // namespace

std::filesystem::path userDataFolder(std::string_view application) {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / application;
}

std::filesystem::path userPicturesFolder() {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=";
    constexpr std::string_view IN_HOME = "$HOME/";
    std::filesystem::path folder = variable("HOME") / "Pictures";
    // If the file cannot be opened the loop does not run, and the default stays.
    std::ifstream entries(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(entries, line);) {
        if (!line.starts_with(ENTRY))
            continue;
        std::string value;
        // Takes off the quotes, so "$HOME/Images" in the file becomes HOME's value with Images
        // below it. Other relative values are passed over, and the last usable entry wins.
        std::istringstream(line.substr(ENTRY.size())) >> std::quoted(value);
        if (value.starts_with(IN_HOME))
            folder = variable("HOME") / value.substr(IN_HOME.size());
        else if (value.starts_with('/'))
            folder = value;
    }
    return folder;
}

} // namespace base
