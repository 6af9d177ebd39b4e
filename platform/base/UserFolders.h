#pragma once

#include <filesystem>
#include <string_view>

namespace base {

/// The application's folder among the user's data, as XDG has it.
std::filesystem::path userDataFolder(std::string_view application);
/// The folder in which the user keeps pictures, likewise.
std::filesystem::path userPicturesFolder();

} // namespace base
