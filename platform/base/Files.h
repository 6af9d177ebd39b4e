#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;

/// Input that cannot be used. The message is one line for the player, and names the file or key at fault.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws InputError.
std::string readFile(const std::filesystem::path& path);
/// Throws InputError.
void writeFile(const std::filesystem::path& path, std::string_view content);

/// The folder of the shipped files, found from the running program's own place.
const std::filesystem::path& assetDirectory();

} // namespace base
