/*
 * Moves whole files between disk and memory and finds the shipped files. A failed read or write
 * becomes an InputError with the path and the system's reason.
 */
#include "platform/base/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace base {

std::string readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw InputError(fmt::format("cannot read {}: {}", path.string(), error.message()));

    std::string content(size, '\0');
    // Asks for exactly the size found above, so a file that has shrunk since then fails here.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        throw InputError(fmt::format("cannot read {}: {}", path.string(), std::strerror(errno)));
    return content;
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings out errors such as a full disk while they can still be thrown; the
    // destructor would swallow them.
    if (!file.write(content.data(), static_cast<std::streamsize>(content.size())).flush())
        throw InputError(fmt::format("cannot write {}: {}", path.string(), std::strerror(errno)));
}

const std::filesystem::path& assetDirectory() {
    // A program at /opt/game/bin/run gives /opt/game/share/perkwell.
    static const std::filesystem::path directory =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "perkwell";
    return directory;
}

} // namespace base
