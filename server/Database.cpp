/*
 * Keeps accounts, scores, photos and known address groups in scores.db, and visits with their
 * events in tracking.db. A Query binds its values as it is built, so a write is one expression
 * that ends in exec(). Writes of several statements run in a transaction, which rolls back if an
 * exception comes before commit(). A new score goes in first, then its account is trimmed, then
 * the photos, and its own photo last.
 */
#include "server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server {
namespace {

// Run at each opening, so a column changed here does not change a table that a file already has.
// AUTOINCREMENT never gives an id twice, so a lower id means an older score, on which all ties in
// points rest. Both indexes follow the order "points DESC, id" of the queries below, which spares
// them a sort.
constexpr const char* SCORES_SCHEMA = R"(
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_salt TEXT NOT NULL,
        scrypt_salt BLOB NOT NULL,
        scrypt_cost INTEGER NOT NULL,
        scrypt_key BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user INTEGER NOT NULL REFERENCES users,
        points INTEGER NOT NULL,
        date INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS ranking ON scores (points DESC, id);
    CREATE INDEX IF NOT EXISTS ranking_by_user ON scores (user, points DESC, id);
    CREATE TABLE IF NOT EXISTS photos (
        score INTEGER PRIMARY KEY REFERENCES scores,
        thumbnail BLOB NOT NULL,
        picture BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS known_groups (
        user INTEGER NOT NULL REFERENCES users,
        address_group TEXT NOT NULL,
        date INTEGER NOT NULL,
        PRIMARY KEY (user, address_group));
)";

// With a write-ahead log, NORMAL does not sync at each commit: a power cut may lose the last
// events but does not corrupt the file.
constexpr const char* TRACKING_SCHEMA = R"(
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS visits (
        id INTEGER PRIMARY KEY,
        player TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS events (
        visit INTEGER NOT NULL REFERENCES visits,
        activity INTEGER NOT NULL,
        date INTEGER NOT NULL,
        number INTEGER,
        text TEXT);
)";

std::unique_ptr<SQLite::Database> open(const std::filesystem::path& file, const char* schema) {
    try {
        auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The lists are held in memory, so nobody else may change the file under them.
        database->exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL");
        // The lock is taken on first access and then kept, so a second server fails within this
        // block and not at some later request.
        database->exec(schema);
        return database;
    } catch (const SQLite::Exception& error) {
        throw base::InputError("cannot use " + file.string() + ": " + error.what());
    }
}

/// A statement with its values bound.
class Query : public SQLite::Statement {
public:
    template <typename... Values>
    Query(SQLite::Database& database, const char* sql, const Values&... values) : Statement(database, sql) {
        // SQLite counts parameters from 1, and the comma fold runs from left to right, so the
        // values must be given in the order of their question marks.
        int index = 0;
        (put(++index, values), ...);
    }

    // Columns count from 0, unlike parameters. The blob belongs to the statement and lasts only
    // until its next step, hence the copy. A NULL column gives a null pointer and a length of 0,
    // and so empty bytes.
    base::Bytes getBytes(int column) const {
        const SQLite::Column value = getColumn(column);
        const auto* first = static_cast<const std::uint8_t*>(value.getBlob());
        return {first, first + value.getBytes()};
    }

private:
    void put(int index, const base::Bytes& bytes) { bind(index, bytes.data(), static_cast<int>(bytes.size())); }
    // An empty optional leaves its parameter unbound, which SQLite takes as NULL. The index has
    // moved on all the same: an event without a number has NULL in place 4 and its text still in
    // place 5.
    template <typename Value>
    void put(int index, const std::optional<Value>& value) {
        if (value)
            put(index, *value);
    }
    template <typename Value>
    void put(int index, const Value& value) {
        bind(index, value);
    }
};

} // namespace

Database::Database(const std::filesystem::path& folder, std::uint64_t maxTrackingFileSize) {
    std::error_code error;
    // True only if the folder was made just now, so one that was already there keeps its
    // permissions.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        throw base::InputError("cannot use " + folder.string() + ": " + error.message());
    _scores = open(folder / "scores.db", SCORES_SCHEMA);
    _tracking = open(folder / "tracking.db", TRACKING_SCHEMA);
    // The limit is counted in pages and is not stored in the file, so it is set at each opening.
    // With pages of 4096 bytes, 64 MiB makes 16384 pages. SQLite ignores a limit of 0, hence the
    // least of 1.
    const std::int64_t pageSize = _tracking->execAndGet("PRAGMA page_size").getInt64();
    _tracking->exec("PRAGMA max_page_count = " +
                    std::to_string(std::max<std::uint64_t>(1, maxTrackingFileSize / pageSize)));
}

// Defined here because the header only declares SQLite::Database, which the unique_ptrs need whole
// to delete it.
Database::~Database() = default;

// The column's NOCASE collation does the matching, for ASCII letters only. The name comes back as
// it was signed up, not as it was asked for, and knownGroups stays empty.
std::optional<Account> Database::findAccount(const std::string& name) {
    Query row(*_scores,
              "SELECT id, name, password_salt, scrypt_salt, scrypt_cost, scrypt_key FROM users WHERE name = ?", name);
    if (!row.executeStep())
        return std::nullopt;
    return Account{row.getColumn(0).getInt(),
                   row.getColumn(1).getString(),
                   row.getColumn(2).getString(),
                   {row.getBytes(3), row.getColumn(4).getInt(), row.getBytes(5)}};
}

// If both are taken, the email is what gets reported. Nothing can slip in between the checks and
// the insert, since the file is locked and the class is used by one thread at a time. The id in
// `account` is ignored.
Database::Signup Database::addAccount(const Account& account, const std::string& email) {
    if (Query(*_scores, "SELECT 1 FROM users WHERE email = ?", email).executeStep())
        return Signup::EmailExists;
    if (findAccount(account.name))
        return Signup::NameExists;
    Query(*_scores,
          "INSERT INTO users (name, email, password_salt, scrypt_salt, scrypt_cost, scrypt_key) VALUES (?, ?, ?, ?, ?, "
          "?)",
          account.name, email, account.passwordSalt, account.verifier.salt, account.verifier.cost, account.verifier.key)
        .exec();
    return Signup::Done;
}

std::optional<Account> Database::findAccountToLogIn(const std::string& name, std::int64_t now) {
    std::optional<Account> account = findAccount(name);
    if (!account)
        return std::nullopt;
    // The age is checked here too, because addKnownGroup() only clears old groups when the account
    // logs in again.
    Query row(*_scores,
              "SELECT address_group FROM known_groups WHERE user = ? AND date > ? ORDER BY date DESC, rowid DESC "
              "LIMIT ?",
              account->id, now - KNOWN_GROUP_TIME, KNOWN_GROUPS);
    while (row.executeStep())
        account->knownGroups.push_back(row.getColumn(0).getString());
    return account;
}

void Database::addKnownGroup(int userId, const std::string& group, std::int64_t date) {
    SQLite::Transaction transaction(*_scores);
    // Written anew, so that of logins at the same date the last comes first.
    Query(*_scores, "INSERT OR REPLACE INTO known_groups VALUES (?, ?, ?)", userId, group, date).exec();
    // The numbered parameters are bound once and used twice. An eleventh group pushes out the one
    // with the oldest date, and of equal dates the one written first. A group exactly
    // KNOWN_GROUP_TIME old goes, just as the query in findAccountToLogIn() leaves it out.
    Query(*_scores,
          "DELETE FROM known_groups WHERE user = ?1 AND (date <= ?2 OR rowid NOT IN (SELECT rowid FROM known_groups "
          "WHERE user = ?1 ORDER BY date DESC, rowid DESC LIMIT ?3))",
          userId, date - KNOWN_GROUP_TIME, KNOWN_GROUPS)
        .exec();
    transaction.commit();
}

std::int64_t Database::addScore(int userId, const Score& score, const base::Bytes& picture) {
    SQLite::Transaction transaction(*_scores);
    Query(*_scores, "INSERT INTO scores (user, points, date) VALUES (?, ?, ?)", userId, score.points, score.date)
        .exec();
    const std::int64_t id = _scores->getLastInsertRowid();
    // This may delete the new score itself. Its account then still holds 100 that rank above it,
    // so keepListedPhotos() gives false and no photo is stored for a score that is gone.
    keepBestOf(userId);
    // The photos that the new score pushes out of the lists go first, so that the photo that comes in takes their room.
    const bool isListed = keepListedPhotos(id, score.points);
    if (!score.thumbnail.empty() && isListed)
        Query(*_scores, "INSERT INTO photos VALUES (?, ?, ?)", id, score.thumbnail, picture).exec();
    transaction.commit();
    return id;
}

void Database::keepBestOf(int userId) {
    // Usually the one score that the new one pushes out, but all that an account holds beyond its best in a file from
    // before there was a limit.
    Query(*_scores,
          "DELETE FROM photos WHERE score IN "
          "(SELECT id FROM scores WHERE user = ? ORDER BY points DESC, id LIMIT -1 OFFSET ?)",
          userId, SCORES_PER_ACCOUNT)
        .exec();
    // After the photos, whose query finds them through these very rows. SQLite takes an OFFSET
    // only after a LIMIT, and -1 means no limit: of 101 scores, offset 100 leaves just the last.
    Query(*_scores,
          "DELETE FROM scores WHERE id IN "
          "(SELECT id FROM scores WHERE user = ? ORDER BY points DESC, id LIMIT -1 OFFSET ?)",
          userId, SCORES_PER_ACCOUNT)
        .exec();
}

bool Database::keepListedPhotos(std::int64_t newest, int points) {
    Query last(*_scores, "SELECT points, id FROM scores ORDER BY points DESC, id LIMIT 1 OFFSET ?", LIST_LENGTH - 1);
    // With fewer than LIST_LENGTH scores, all of them are listed and no photo has to go.
    if (!last.executeStep())
        return true;
    const int lastPoints = last.getColumn(0).getInt();
    const std::int64_t lastId = last.getColumn(1).getInt64();
    // Only the lists' scores have photos, so this reads about a hundred rows, however many scores there are.
    Query(*_scores,
          "DELETE FROM photos WHERE (SELECT points < ?1 OR (points = ?1 AND id > ?2) "
          "FROM scores WHERE id = photos.score)",
          lastPoints, lastId)
        .exec();
    // Say the last listed score has 500 points and id 40: a new one with 500 points and id 90 is
    // out, being younger. Equal ids mean that the new score is itself the last.
    return points > lastPoints || (points == lastPoints && newest <= lastId);
}

// The inner LIMIT stops the count at MAX_RANK, so a low score does not cost a walk through the
// whole table. 9,999 others give rank 10,000, while 10,000 give none. Leaving out the score's own
// id makes the result the same whether or not it was kept.
std::optional<int> Database::rankOfNewest(std::int64_t newest, int points) {
    Query count(*_scores, "SELECT count(*) FROM (SELECT 1 FROM scores WHERE points >= ? AND id <> ? LIMIT ?)", points,
                newest, MAX_RANK);
    count.executeStep();
    const int rank = count.getColumn(0).getInt() + 1;
    return rank <= MAX_RANK ? std::optional(rank) : std::nullopt;
}

// The LEFT JOIN keeps scores without a photo, whose thumbnail comes out empty. GameRoom relies on
// this order, the best first and the older first among equals.
std::vector<Score> Database::bestScores(int count) {
    Query row(*_scores,
              "SELECT scores.id, name, points, date, thumbnail FROM scores JOIN users ON users.id = user "
              "LEFT JOIN photos ON score = scores.id ORDER BY points DESC, scores.id LIMIT ?",
              count);
    std::vector<Score> best;
    while (row.executeStep()) {
        best.push_back({row.getColumn(0).getInt64(), row.getColumn(1).getString(), row.getColumn(2).getInt(),
                        row.getColumn(3).getInt64(), row.getBytes(4)});
    }
    return best;
}

std::optional<base::Bytes> Database::findPicture(std::int64_t scoreId) {
    Query row(*_scores, "SELECT picture FROM photos WHERE score = ?", scoreId);
    return row.executeStep() ? std::optional(row.getBytes(0)) : std::nullopt;
}

std::optional<int> Database::addEvents(const Visit& visit, std::span<const TrackedEvent> events) {
    try {
        SQLite::Transaction transaction(*_tracking);
        int id = visit.id;
        // A new visit's id of 0 matches no row, as SQLite numbers them from 1. The player is
        // compared too, so that nobody adds to another's visit, even once a deleted file has begun
        // its numbers anew.
        if (!Query(*_tracking, "SELECT 1 FROM visits WHERE id = ? AND player = ?", id, visit.player).executeStep()) {
            Query(*_tracking, "INSERT INTO visits (player) VALUES (?)", visit.player).exec();
            id = static_cast<int>(_tracking->getLastInsertRowid());
        }
        for (const auto& [activity, date, number, text] : events)
            Query(*_tracking, "INSERT INTO events VALUES (?, ?, ?, ?, ?)", id, activity, date, number, text).exec();
        transaction.commit();
        return id;
    } catch (const SQLite::Exception& error) {
        // By now the transaction has been rolled back, along with a visit just added. Any other
        // error is passed on.
        if (error.getErrorCode() == SQLITE_FULL)
            return std::nullopt;
        throw;
    }
}

} // namespace server
