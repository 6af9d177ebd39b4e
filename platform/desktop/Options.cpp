#include "platform/desktop/Options.h"

#include "platform/base/Files.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace desktop {
namespace {

std::filesystem::path variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path xdgFolder(const char* name, const char* defaultInHome) {
    const std::filesystem::path named = variable(name);
    return named.is_absolute() ? named : variable("HOME") / defaultInHome;
}

} // namespace

display::Size parseScreenSize(std::string_view text) {
    constexpr int SHORTEST = 200;
    constexpr int LONGEST = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        if (std::from_chars(digits.begin(), digits.end(), pixels).ptr != digits.end() || pixels < SHORTEST ||
            pixels > LONGEST)
            throw base::InputError(fmt::format("\"{}\" is not a screen size such as 1280x720, with sides from {} to {}",
                                               text, SHORTEST, LONGEST));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

display::Size landscape(display::Size screen) {
    return {std::max(screen.width, screen.height), std::min(screen.width, screen.height)};
}

std::filesystem::path userDataFolder(std::string_view application) {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / application;
}

std::filesystem::path userPicturesFolder() {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=";
    constexpr std::string_view IN_HOME = "$HOME/";
    std::filesystem::path folder = variable("HOME") / "Pictures";
    std::ifstream entries(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(entries, line);) {
        if (!line.starts_with(ENTRY))
            continue;
        std::string value;
        std::istringstream(line.substr(ENTRY.size())) >> std::quoted(value);
        if (value.starts_with(IN_HOME))
            folder = variable("HOME") / value.substr(IN_HOME.size());
        else if (value.starts_with('/'))
            folder = value;
    }
    return folder;
}

} // namespace desktop
