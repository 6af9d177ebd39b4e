#pragma once

#include "server/Records.h"

#include <memory>
#include <span>

namespace SQLite {
class Database;
}

namespace server {

/// All that the server keeps. It is for one thread at a time, and any method may throw.
class Database {
public:
    /// Scores below this place have no rank.
    static constexpr int MAX_RANK = 10'000;

    /// The lists hold the best that many scores, and only those keep their photos.
    static constexpr int LIST_LENGTH = 100;
    /// All that the lists could ever show of one account.
    static constexpr int SCORES_PER_ACCOUNT = LIST_LENGTH;

    /// Unless told otherwise.
    static constexpr std::uint64_t MAX_TRACKING_FILE_SIZE = std::uint64_t{64} << 20U;

    /// An account remembers the groups of addresses from which it has logged in: so many of the latest, for so long
    /// (30 days, in milliseconds).
    static constexpr int KNOWN_GROUPS = 10;
    static constexpr std::int64_t KNOWN_GROUP_TIME = std::int64_t{30} * 24 * 60 * 60 * 1000;

    enum class Signup { Done, EmailExists, NameExists };

    /// Makes the folder if need be. Throws base::InputError, also when another server is using it.
    explicit Database(const std::filesystem::path& folder, std::uint64_t maxTrackingFileSize = MAX_TRACKING_FILE_SIZE);
    ~Database();

    /// Names and addresses are compared without regard to case.
    std::optional<Account> findAccount(const std::string& name);
    Signup addAccount(const Account& account, const std::string& email);
    /// findAccount(), with the groups from which it has logged in within KNOWN_GROUP_TIME before `now`.
    std::optional<Account> findAccountToLogIn(const std::string& name, std::int64_t now);
    /// Remembers a login from the group at that date, and forgets the groups past the bounds.
    void addKnownGroup(int userId, const std::string& group, std::int64_t date);

    /// Gives the new score's id once the score is on the disk. An account keeps only its best SCORES_PER_ACCOUNT: one
    /// more, and its last goes in the same transaction, which may be the new one itself. `picture` goes with its
    /// thumbnail, and is kept only while the score is in the lists.
    std::int64_t addScore(int userId, const Score& score, const base::Bytes& picture);
    /// The place of the newest score, whether or not it was kept: one more than the others with as many points or
    /// more, which are all older, since of equal scores the older is the better.
    std::optional<int> rankOfNewest(std::int64_t newest, int points);
    std::vector<Score> bestScores(int count);
    std::optional<base::Bytes> findPicture(std::int64_t scoreId);

    /// Gives the number under which the events were kept: the visit's own, or a new one if it is not the player's.
    /// None when tracking.db is full, and nothing was kept.
    std::optional<int> addEvents(const Visit& visit, std::span<const TrackedEvent> events);

private:
    /// Drops the account's scores past its best, and their photos.
    void keepBestOf(int userId);
    /// Drops the photos of the scores past the lists' end. Gives whether the newest score, `newest`, is in the lists.
    bool keepListedPhotos(std::int64_t newest, int points);

    std::unique_ptr<SQLite::Database> _scores;
    /// Apart from the scores, because it is not worth waiting for the disk, and may be deleted at will. It has a size
    /// of its own, so that it never takes the room that the scores need.
    std::unique_ptr<SQLite::Database> _tracking;
};

} // namespace server
