#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace SQLite {
class Database;
}

namespace desktop {

/// A store file that is to be set aside: it is damaged, or it holds tables or columns other than ours.
class UnusableStoreFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Opens the file of the stores, or makes it and its folders. Throws UnusableStoreFile, and SQLite::Exception when
/// the file cannot be opened or read.
std::unique_ptr<SQLite::Database> openStoreFile(const std::filesystem::path& file);

/// A copy of the file under the first free name beside it, ".damaged-N". Throws std::filesystem::filesystem_error.
std::filesystem::path keepCopy(const std::filesystem::path& file);
/// With its journal, which would otherwise be played into the next file of that name.
void removeStoreFile(const std::filesystem::path& file);

/// What could still be read of a file that was set aside.
struct CarriedEntries {
    int carried = 0;
    int unreadable = 0;
    /// The list of its entries could not be read to the end, so more may be lost than `unreadable` says.
    bool listBreaksOff = false;
};

/// Copies each entry of `setAside` that can still be read into `fresh`, read one at a time so that a bad one costs
/// only itself. Throws SQLite::Exception only when `fresh` cannot be written.
CarriedEntries carryEntries(const std::filesystem::path& setAside, SQLite::Database& fresh);

} // namespace desktop
