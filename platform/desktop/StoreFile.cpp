/*
 * Opens and checks the SQLite file behind the stores, and rescues entries from one that fails the
 * check. openStoreFile accepts a file only if it is sound and holds nothing but the expected
 * table, which it creates in a new file. For a rejected file, keepCopy makes a copy beside it, and
 * carryEntries lists the rowids in that copy, reads the rows one by one and writes the readable
 * ones to a fresh database.
 */
#include "platform/desktop/StoreFile.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <set>

namespace desktop {
namespace {

// How long SQLite waits for another connection's lock before it gives up with an error.
constexpr int BUSY_TIMEOUT_MS = 2000;
/// As SQLite keeps it, which is how a file tells that the table is ours.
constexpr const char* ENTRIES_TABLE = "CREATE TABLE entries (store TEXT, key TEXT, value, PRIMARY KEY (store, key))";

/// True for a new, empty file too. SQLite's own tables and indexes do not count.
bool holdsOnlyOurTable(SQLite::Database& database) {
    // Counts whatever is not the expected table: a new file gives 0, and one with an additional
    // table gives 1. The underscore is escaped because LIKE would take it for any character.
    SQLite::Statement others(database, "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                                       "AND NOT (type = 'table' AND name = 'entries' AND sql IS ?)");
    // The SQL is compared as text, so even a changed space in ENTRIES_TABLE would make existing
    // files look foreign and have them set aside.
    others.bind(1, ENTRIES_TABLE);
    others.executeStep();
    return others.getColumn(0).getInt() == 0;
}

/// The rowids of the entries. A damaged page of the list stops a sweep, so a second one comes from the other end.
std::set<std::int64_t> listEntries(SQLite::Database& database, bool& breaksOff) {
    // With rowids 1 to 10 and a damaged page holding 5 and 6, the first sweep yields 1 to 4 before
    // it throws, and the second yields 10 down to 7.
    std::set<std::int64_t> rowids;
    const auto sweep = [&](const std::string& order) {
        SQLite::Statement list(database, "SELECT rowid FROM entries ORDER BY rowid " + order);
        // Where the second sweep meets the first, the list is whole but for the damaged pages between them.
        while (list.executeStep() && rowids.insert(list.getColumn(0).getInt64()).second) {
        }
    };
    try {
        sweep("ASC");
        // A first sweep that gets through makes the second unnecessary, and breaksOff keeps its
        // value.
        return rowids;
    } catch (const SQLite::Exception&) {
        breaksOff = true;
    }
    try {
        sweep("DESC");
    } catch (const SQLite::Exception&) {
    }
    return rowids;
}

// A row copied out of the old file, so that it no longer depends on the statement that read it.
// Text and bytes share one string, and isBytes says which it was.
struct Entry {
    std::string store;
    std::string key;
    std::string value;
    bool isBytes = false;
};

/// None when reading fails, or the row is not an entry as the stores write them.
std::optional<Entry> readEntry(SQLite::Database& database, std::int64_t rowid) {
    try {
        SQLite::Statement read(database, "SELECT store, key, value FROM entries WHERE rowid = ?");
        read.bind(1, rowid);
        // SQLite allows NULL in such a primary key and numbers in the value column, so the types
        // have to be checked.
        if (!read.executeStep() || !read.getColumn(0).isText() || !read.getColumn(1).isText() ||
            !(read.getColumn(2).isText() || read.getColumn(2).isBlob()))
            return std::nullopt;
        return Entry{read.getColumn(0).getString(), read.getColumn(1).getString(), read.getColumn(2).getString(),
                     read.getColumn(2).isBlob()};
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

void writeEntry(SQLite::Statement& write, const Entry& entry) {
    // The statement borrows the entry's memory, so the entry must live until exec is done. All
    // three parameters are bound again on each call, which replaces the pointers to the previous
    // entry.
    write.bindNoCopy(1, entry.store);
    write.bindNoCopy(2, entry.key);
    if (entry.isBytes)
        write.bindNoCopy(3, entry.value.data(), static_cast<int>(entry.value.size()));
    else
        write.bindNoCopy(3, entry.value);
    write.exec();
    // A statement that has run must be reset before it can take new values.
    write.reset();
}

} // namespace

std::unique_ptr<SQLite::Database> openStoreFile(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                       BUSY_TIMEOUT_MS);
    // SQLite reads little when it opens a file, so one that is no database may first show here, as
    // an exception instead of a result. The check comes before the schema is relied on.
    if (database->execAndGet("PRAGMA quick_check").getString() != "ok")
        throw UnusableStoreFile("is damaged");
    if (!holdsOnlyOurTable(*database))
        throw UnusableStoreFile("holds tables or columns other than ours");
    // This setting belongs to the connection, not the file, so it is made at each opening. It also
    // syncs the folder after a commit, so that the commit survives a power cut.
    database->exec("PRAGMA synchronous = EXTRA");
    if (!database->tableExists("entries"))
        database->exec(ENTRIES_TABLE);
    return database;
}

std::filesystem::path keepCopy(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(number);
        // Earlier copies are kept: if number 1 is taken, the copy becomes number 2.
        if (std::filesystem::exists(aside))
            continue;
        try {
            std::filesystem::copy_file(file, aside);
        } catch (const std::filesystem::filesystem_error&) {
            std::error_code ignored;
            // A partial copy would occupy the name and pass for a complete one. Its own removal
            // error is dropped in favour of the first.
            std::filesystem::remove(aside, ignored);
            throw;
        }
        return aside;
    }
}

void removeStoreFile(const std::filesystem::path& file) {
    // A missing file is no error, so this can be called without knowing whether there is one.
    std::error_code ignored;
    std::filesystem::remove(file.string() + "-journal", ignored);
    std::filesystem::remove(file, ignored);
}

CarriedEntries carryEntries(const std::filesystem::path& setAside, SQLite::Database& fresh) {
    CarriedEntries result;
    std::optional<SQLite::Database> old;
    try {
        old.emplace(setAside.string(), SQLite::OPEN_READONLY);
    } catch (const SQLite::Exception&) {
        // Nothing could be listed, which the caller recognises by this flag together with two zero
        // counts.
        result.listBreaksOff = true;
        return result;
    }

    // One transaction spares a sync to disk for each entry, and if a write fails, the destructor
    // rolls back what was carried so far.
    SQLite::Transaction transaction(fresh);
    // A damaged table may yield the same store and key twice. REPLACE then keeps the row with the
    // higher rowid, as the set is walked in ascending order.
    SQLite::Statement write(fresh, "REPLACE INTO entries VALUES (?, ?, ?)");
    for (const std::int64_t rowid : listEntries(*old, result.listBreaksOff)) {
        if (const std::optional<Entry> entry = readEntry(*old, rowid)) {
            writeEntry(write, *entry);
            ++result.carried;
        } else {
            ++result.unreadable;
        }
    }
    transaction.commit();
    return result;
}

} // namespace desktop
