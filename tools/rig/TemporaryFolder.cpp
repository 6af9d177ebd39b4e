/*
 * Creates a uniquely named folder in the system's temporary directory and removes it on
 * destruction.
 */
#include "tools/rig/TemporaryFolder.h"

#include "platform/base/Files.h"

#include <cstdlib>

namespace drive {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "perkwell-XXXXXX";
    if (!mkdtemp(name.data()))
        throw base::InputError("cannot make the folder " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace drive
