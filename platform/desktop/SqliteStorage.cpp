/*
 * Keeps named key-value stores in memory and writes their changes to one SQLite table. The
 * constructor reads the whole table through connect; if the file turns out to be unusable,
 * startAfresh copies it aside, builds a successor from what can be read, and connects to that.
 * Reads are then answered from memory, while changes wait in each store until its flush. The
 * stores share the storage's database connection, which stays null when no file could be opened.
 */
#include "platform/desktop/SqliteStorage.h"

#include "platform/base/Log.h"
#include "platform/desktop/StoreFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <set>
#include <variant>

namespace desktop {
namespace {

// Other errors, such as a lock held by another process, say nothing about the contents, so the
// file must not be replaced because of them.
bool isDamage(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

} // namespace

// Holds the values of one store and the keys changed since its last successful flush. It refers
// back to the storage, which must outlive it.
class SqliteStorage::NamedStore final : public services::Store {
public:
    using Value = std::variant<std::string, base::Bytes>;

    NamedStore(SqliteStorage& storage, std::string name) : _storage(storage), _name(std::move(name)) {}

    // Sets a value without marking it as changed. Reading the file uses this directly, so that
    // loaded entries are not written back at the next flush.
    void load(std::string key, Value value) { _values.insert_or_assign(std::move(key), std::move(value)); }

    std::optional<std::string> getText(std::string_view key) const override { return get<std::string>(key); }
    std::optional<base::Bytes> getBytes(std::string_view key) const override { return get<base::Bytes>(key); }

    void setText(std::string_view key, std::string text) override { load(touch(key), std::move(text)); }
    void setBytes(std::string_view key, base::Bytes bytes) override { load(touch(key), std::move(bytes)); }
    // The key is marked even if it has no value, and the flush then runs a DELETE that matches no
    // row.
    void remove(std::string_view key) override { _values.erase(touch(key)); }

    void flush() override {
        if (_changed.empty())
            return;
        if (!_storage._database)
            throw services::StorageError("the data folder cannot be written");
        try {
            // The changed keys go in together or not at all: on an exception the transaction is
            // rolled back when it goes out of scope.
            SQLite::Transaction transaction(*_storage._database);
            for (const std::string& key : _changed)
                write(*_storage._database, key);
            transaction.commit();
        } catch (const SQLite::Exception& error) {
            throw services::StorageError(error.what());
        }
        // Reached only after the commit. A failed flush keeps its keys, so the next one tries them
        // again.
        _changed.clear();
    }

private:
    template <typename T>
    std::optional<T> get(std::string_view key) const {
        // A value of the other type counts as absent: getText on a key set with setBytes gives
        // nothing.
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    // Marks the key as changed and returns the set's own copy, whose address stays valid as the
    // set grows.
    const std::string& touch(std::string_view key) { return *_changed.emplace(key).first; }

    void write(SQLite::Database& database, const std::string& key) const {
        // A changed key without a value was removed, so what happens to its row is decided by the
        // state at flush time. A key set and then removed between two flushes ends as one DELETE.
        const auto found = _values.find(key);
        SQLite::Statement statement(database, found == _values.end() ? "DELETE FROM entries WHERE store = ? AND key = ?"
                                                                     : "REPLACE INTO entries VALUES (?, ?, ?)");
        statement.bind(1, _name);
        statement.bind(2, key);
        if (found != _values.end())
            std::visit([&](const auto& value) { bindValue(statement, value); }, found->second);
        statement.exec();
    }

    // Text and bytes are bound as different SQLite types, and the value column has no declared
    // type that would convert them. That is how connect tells them apart later. Nothing is copied,
    // so the value must stay unchanged until exec.
    static void bindValue(SQLite::Statement& statement, const std::string& text) { statement.bindNoCopy(3, text); }

    static void bindValue(SQLite::Statement& statement, const base::Bytes& bytes) {
        // A null pointer would be stored as NULL, not as no bytes.
        const void* start = bytes.empty() ? static_cast<const void*>("") : bytes.data();
        statement.bindNoCopy(3, start, static_cast<int>(bytes.size()));
    }

    SqliteStorage& _storage;
    std::string _name;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changed;
};

SqliteStorage::SqliteStorage(const std::filesystem::path& file) {
    try {
        // The inner handlers repair a file with unusable contents. The outer one also catches what
        // the repair itself throws, and leaves _database null, so that flushes with changes fail
        // while the stores go on working in memory.
        try {
            connect(file);
        } catch (const UnusableStoreFile& reason) {
            startAfresh(file, reason.what());
        } catch (const SQLite::Exception& error) {
            if (!isDamage(error))
                throw;
            startAfresh(file, "is damaged");
        }
    } catch (const std::runtime_error& error) {
        base::warn("cannot use ", file.string(), " (", error.what(), "); progress will not be saved");
    }
}

// Defined here because the header only declares SQLite::Database and NamedStore, and destroying
// them needs their full definitions.
SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::startAfresh(const std::filesystem::path& file, std::string_view reason) {
    const std::filesystem::path aside = keepCopy(file);
    base::warn(file.string(), ' ', reason, "; it is kept as ", aside.string());
    // The new file takes the old one's place only once it is whole, so that a failure or a crash on the way leaves
    // the old file, and all that can be read of it, to the next start.
    const std::filesystem::path successor = file.string() + ".carrying";
    // A crash during an earlier attempt may have left a half-filled successor.
    removeStoreFile(successor);
    CarriedEntries entries;
    try {
        // The successor's connection is a temporary that closes at the end of this statement,
        // before the file is renamed.
        entries = carryEntries(aside, *openStoreFile(successor));
        std::filesystem::rename(successor, file);
    } catch (const std::runtime_error&) {
        removeStoreFile(successor);
        throw;
    }
    // Without the third condition, an old file whose table was merely empty would be reported as
    // unreadable.
    if (entries.carried == 0 && entries.unreadable == 0 && entries.listBreaksOff)
        base::warn("nothing could be read from ", aside.string());
    else
        base::warn("entries carried over from ", aside.string(), ": ", entries.carried,
                   "; could not be read: ", entries.unreadable,
                   entries.listBreaksOff ? ", and its list of entries breaks off" : "");
    connect(file);
}

void SqliteStorage::connect(const std::filesystem::path& file) {
    // An earlier attempt may have failed partway through the rows. No caller holds a reference to
    // a store yet, as connect runs only during construction.
    _stores.clear();
    std::unique_ptr<SQLite::Database> database = openStoreFile(file);
    SQLite::Statement entries(*database, "SELECT store, key, value FROM entries");
    while (entries.executeStep()) {
        const bool isBytes = entries.getColumn(2).isBlob();
        std::string content = entries.getColumn(2).getString();
        storeNamed(entries.getColumn(0).getString())
            .load(entries.getColumn(1).getString(), isBytes
                                                        ? NamedStore::Value(base::Bytes(content.begin(), content.end()))
                                                        : NamedStore::Value(std::move(content)));
    }
    // SQLite falls back to read-only access when the file is write-protected. The entries can
    // still be used, but a flush with changes will fail.
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1)
        base::warn(file.string(), " cannot be written; progress will not be saved");
    // Comes last, so that a failure while reading leaves no connection behind.
    _database = std::move(database);
}

services::Store& SqliteStorage::open(std::string_view name) {
    return storeNamed(name);
}

SqliteStorage::NamedStore& SqliteStorage::storeNamed(std::string_view name) {
    // The first use of a name creates its store. The map holds pointers, so a reference handed out
    // stays valid when more stores are added.
    auto& store = _stores[std::string(name)];
    if (!store)
        store = std::make_unique<NamedStore>(*this, std::string(name));
    return *store;
}

} // namespace desktop
