#pragma once

#include "platform/display/Geometry.h"
#include "platform/net/Address.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace desktop {

/// What a run of the application depends on, apart from its input.
struct Options {
    /// In pixels. An upright screen is turned on its side.
    display::Size screen{1280, 720};
    std::uint64_t seed = 1;
    /// In milliseconds since 1970.
    std::int64_t startDate = 0;
    /// Empty: nothing is kept.
    std::filesystem::path dataFolder;
    /// Empty: the shipped levels.
    std::filesystem::path levelFile;
    /// None: no server is reachable.
    std::optional<net::Address> server;
    /// Where shared pictures are saved. Empty: "pictures" in the data folder.
    std::filesystem::path picturesFolder;
    /// A PNG for the front camera to look at. Empty: no camera, or in a window the computer's own.
    std::filesystem::path cameraPicture;
};

/// Reads "1280x720". Throws base::InputError.
display::Size parseScreenSize(std::string_view text);
display::Size landscape(display::Size screen);

} // namespace desktop
