#pragma once

#include "platform/services/Storage.h"

#include <map>
#include <memory>

namespace SQLite {
class Database;
}

namespace desktop {

/// All stores in one SQLite file. A file that is damaged, or holds more than our table, is set aside and a new one
/// begun with every entry that can still be read; that gives two warnings. Where no file can be had, the stores live in
/// memory and every flush fails, with one warning.
class SqliteStorage final : public services::Storage {
public:
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;

    services::Store& open(std::string_view name) override;

private:
    class NamedStore;

    void connect(const std::filesystem::path& file);
    /// Keeps a copy of the file aside, and puts in its place a new one with whatever of it can still be read.
    void startAfresh(const std::filesystem::path& file, std::string_view reason);
    NamedStore& storeNamed(std::string_view name);

    std::unique_ptr<SQLite::Database> _database;
    std::map<std::string, std::unique_ptr<NamedStore>, std::less<>> _stores;
};

} // namespace desktop
