#pragma once

#include "platform/services/Storage.h"

#include <map>
#include <memory>

namespace SQLite {
class Database;
}

namespace desktop {

/// All stores in one SQLite file. A damaged file is set aside and a new one begun. Where no file can be had, the
/// stores live in memory and every flush fails. Both cases give one warning.
class SqliteStorage final : public services::Storage {
public:
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;

    services::Store& open(std::string_view name) override;

private:
    class NamedStore;

    void connect(const std::filesystem::path& file);
    NamedStore& storeNamed(std::string_view name);

    std::unique_ptr<SQLite::Database> _database;
    std::map<std::string, std::unique_ptr<NamedStore>, std::less<>> _stores;
};

} // namespace desktop
