/*
 * Opens, fills, flushes and reopens SQLite files to find out what a store still holds after an
 * ordinary end, damage, a foreign layout or a kill. A file that cannot be used as it is gets
 * renamed with a numbered ".damaged-" ending, and its readable entries are carried into a new
 * file. Inner blocks end a storage before its file is tampered with or opened again. The trace
 * lines gathered by the fixture are part of what is checked: they tell what was set aside and how
 * much was lost, and their absence shows a quiet start.
 */
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/desktop/SqliteStorage.h"
#include "tools/rig/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Storage : public testing::Test {
protected:
    Storage() {
        base::setTraceSink([this](std::string_view line) { log.emplace_back(line); });
    }

    drive::TemporaryFolder folder;
    // The folder "deep" does not exist yet. Tests that start with the storage leave its creation
    // to it; those that write the file themselves create it first.
    std::filesystem::path file = folder.path() / "deep" / "stores.sqlite";
    std::vector<std::string> log;
};

TEST_F(Storage, OnlyWhatWasFlushedSurvivesAndStoresAreApart) {
    // The length is given because the text has a null character at index 5, where a C string would
    // end. With the quote and the SQL behind it, the text comes back whole only if it is never
    // pasted into a statement or cut at the null.
    const std::string odd("it's \0; DROP TABLE entries", 26);
    {
        SqliteStorage storage(file);
        services::Store& store = storage.open("game");
        store.setText(odd, odd);
        store.setBytes("photo", {0, 255, 0});
        store.setBytes("nothing", {});
        store.setText("gone", "soon");
        store.flush();
        // The removal comes after a flush that stored the entry, so the second flush has to delete
        // it from the file, not just skip it.
        store.remove("gone");
        // This entry stays pending: the flush that follows belongs to "game" and must not write
        // what another store holds.
        storage.open("other").setText("unflushed", "x");
        store.flush();
    }
    SqliteStorage storage(file);
    const services::Store& store = storage.open("game");
    EXPECT_EQ(store.getText(odd), odd);
    EXPECT_EQ(store.getBytes("photo"), (base::Bytes{0, 255, 0}));
    // An empty value is not a missing one: it comes back as empty bytes, whereas an absent key
    // gives nullopt.
    EXPECT_EQ(store.getBytes("nothing"), base::Bytes());
    // Bytes are not handed out as text, though the key exists.
    EXPECT_EQ(store.getText("photo"), std::nullopt);
    EXPECT_EQ(store.getText("gone"), std::nullopt);
    EXPECT_EQ(storage.open("other").getText("unflushed"), std::nullopt);
    EXPECT_EQ(storage.open("other").getText(odd), std::nullopt);
}

TEST_F(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
    std::filesystem::create_directories(file.parent_path());
    // The second round writes rubbish over the good file that the first left behind. As
    // "damaged-1" is taken by then, the name has to move on to "damaged-2".
    for (const std::string number : {"1", "2"}) {
        const std::string rubbish = std::string(5000, 'x') + number;
        base::writeFile(file, rubbish);
        SqliteStorage storage(file);
        // The flush throws if it cannot save, so this also shows that a working file has taken the
        // place of the damaged one.
        storage.open("game").setText("key", "fresh");
        storage.open("game").flush();
        EXPECT_EQ(base::readFile(file.string() + ".damaged-" + number), rubbish);
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("damaged-1"), HasSubstr("nothing could be read"), HasSubstr("damaged-2"),
                                 HasSubstr("nothing could be read")));
}

/// Zeroes the middle one of the pages of that kind ("leaf", "overflow") that hold the entries.
void damageMiddlePage(const std::filesystem::path& file, const std::string& pageType) {
    std::vector<int> pages;
    int pageSize = 0;
    {
        // The block closes the database before its file is read and rewritten as plain bytes
        // below.
        SQLite::Database database(file.string());
        pageSize = database.execAndGet("PRAGMA page_size").getInt();
        // dbstat is SQLite's own virtual table with a row for each page. Sorting by path gives the
        // order within the tree, so the middle row is neither the first nor the last page of its
        // kind.
        SQLite::Statement query(database,
                                "SELECT pageno FROM dbstat WHERE name = 'entries' AND pagetype = ? ORDER BY path");
        query.bind(1, pageType);
        while (query.executeStep())
            pages.push_back(query.getColumn(0).getInt());
    }
    // Three pages are the least that leave an intact one on both sides. A failed assertion leaves
    // only this function; the calling test runs on.
    ASSERT_GE(pages.size(), 3U);
    std::string content = base::readFile(file);
    // Page numbers start at 1, so page 5 of a file with 4096-byte pages begins at byte 16,384. The
    // length stays the same; only the content of that page is lost.
    content.replace(static_cast<std::size_t>(pages[pages.size() / 2] - 1) * pageSize, pageSize, pageSize, '\0');
    base::writeFile(file, content);
}

TEST_F(Storage, ADamagedEntryCostsOnlyItselfAndTheNextStartIsQuiet) {
    const std::vector<std::string> keys{"levels", "resume", "powerups"};
    {
        SqliteStorage storage(file);
        for (const std::string& key : keys)
            storage.open("progress").setText(key, std::string(300, 'p') + key);
        storage.open("progress").flush();
        // At 150,000 bytes the value exceeds the largest page SQLite allows and spills into a
        // chain of overflow pages. The other entries are short, so damage to that chain can hit
        // this one alone.
        storage.open("requests").setBytes("waiting", base::Bytes(150'000, 7));
        storage.open("requests").setBytes("after", {1});
        storage.open("requests").flush();
    }
    damageMiddlePage(file, "overflow");
    const std::string damaged = base::readFile(file);

    // The first start repairs, the second has to find an ordinary file. What the first saves under
    // "start" is read by the second, which shows that the new file is the one in use.
    for (int start = 1; start <= 2; ++start) {
        SqliteStorage storage(file);
        for (const std::string& key : keys)
            EXPECT_EQ(storage.open("progress").getText(key), std::string(300, 'p') + key);
        EXPECT_EQ(storage.open("requests").getBytes("waiting"), std::nullopt);
        EXPECT_EQ(storage.open("requests").getBytes("after"), base::Bytes{1});
        EXPECT_EQ(storage.open("progress").getText("start"), start == 1 ? std::nullopt : std::optional("1"));
        storage.open("progress").setText("start", std::to_string(start));
        storage.open("progress").flush();
    }
    const std::string aside = file.string() + ".damaged-1";
    EXPECT_EQ(base::readFile(aside), damaged);
    // Three keys of "progress" and "after" make the four carried over; "waiting" is the one lost.
    // Exactly two lines for both starts mean that the second said nothing.
    EXPECT_THAT(log, ElementsAre(file.string() + " is damaged; it is kept as " + aside,
                                 "entries carried over from " + aside + ": 4; could not be read: 1"));
}

TEST_F(Storage, ADamagedPageOfTheListCostsOnlyTheEntriesOnIt) {
    // With 4096-byte pages, for example, about 18 of these entries fit on a leaf, so 200 fill some
    // eleven leaves and losing one costs far less than a quarter. Adding 1000 gives each number
    // four digits, which makes the order of the text that of the numbers.
    constexpr int COUNT = 200;
    // Written in the order of the keys, so the first and the last key lie at the two ends of the list.
    const auto keyOf = [](int number) { return "key " + std::to_string(1000 + number); };
    {
        SqliteStorage storage(file);
        for (int number = 0; number < COUNT; ++number)
            storage.open("progress").setText(keyOf(number), std::string(200, 'v'));
        storage.open("progress").flush();
    }
    damageMiddlePage(file, "leaf");

    SqliteStorage storage(file);
    int kept = 0;
    for (int number = 0; number < COUNT; ++number)
        kept += storage.open("progress").getText(keyOf(number)).has_value() ? 1 : 0;
    // The last key lies beyond the zeroed leaf, so reading must not simply stop at the gap.
    EXPECT_TRUE(storage.open("progress").getText(keyOf(0)) && storage.open("progress").getText(keyOf(COUNT - 1)));
    EXPECT_THAT(kept, testing::AllOf(testing::Gt(COUNT * 3 / 4), testing::Lt(COUNT)));
    // Entries on the zeroed leaf cannot even be listed, so they do not appear in the count of
    // unreadable ones; the message says that the list breaks off instead.
    EXPECT_THAT(log.back(),
                EndsWith(": " + std::to_string(kept) + "; could not be read: 0, and its list of entries breaks off"));
}

TEST_F(Storage, AFileWithTablesOrColumnsNotOursIsSetAsideAndWhatFitsIsKept) {
    // The value column has no type, so SQLite keeps text as text and bytes as bytes.
    const std::string ours = "CREATE TABLE entries (store TEXT, key TEXT, value, PRIMARY KEY (store, key));";
    const std::string entry = "INSERT INTO entries (store, key, value) VALUES ('game', 'level', 'won');";
    struct Case {
        std::string schema;
        bool setAside;
        bool kept;
    };
    // ANALYZE adds a table of SQLite's own, which must not count as foreign. An extra column, a
    // missing primary key, another table or another index each cause a setting aside that keeps
    // the entry. Where the value column has another name, the entry counts as unreadable.
    const Case cases[] = {
        {ours + entry + "ANALYZE;", false, true},
        {"CREATE TABLE entries (store TEXT, key TEXT, value, note TEXT);" + entry, true, true},
        {"CREATE TABLE entries (store TEXT, key TEXT, value);" + entry, true, true},
        {"CREATE TABLE entries (store TEXT, key TEXT, data); INSERT INTO entries VALUES ('game', 'level', 'won');",
         true, false},
        {ours + entry + "CREATE TABLE scores (points INTEGER);", true, true},
        {ours + entry + "CREATE INDEX keys ON entries (key);", true, true},
    };
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const Case& each = cases[number];
        const std::filesystem::path foreign = folder.path() / std::to_string(number) / "stores.sqlite";
        std::filesystem::create_directories(foreign.parent_path());
        // The temporary database closes at the end of this statement, before the storage opens the
        // file.
        SQLite::Database(foreign.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(each.schema);
        log.clear();

        for (int start = 1; start <= 2; ++start) {
            SqliteStorage storage(foreign);
            services::Store& store = storage.open("game");
            EXPECT_EQ(store.getText("level"), each.kept ? std::optional("won") : std::nullopt) << each.schema;
            EXPECT_EQ(store.getText("saved"), start == 1 ? std::nullopt : std::optional("yes")) << each.schema;
            store.setText("saved", "yes");
            EXPECT_NO_THROW(store.flush()) << each.schema;
        }
        if (each.setAside)
            EXPECT_THAT(log,
                        ElementsAre(foreign.string() + " holds tables or columns other than ours; it is kept as " +
                                        foreign.string() + ".damaged-1",
                                    EndsWith(each.kept ? ": 1; could not be read: 0" : ": 0; could not be read: 1")))
                << each.schema;
        else
            EXPECT_THAT(log, IsEmpty()) << each.schema;
    }
}

TEST_F(Storage, ASettingAsideThatFailsOrIsKilledHalfwayLosesNothing) {
    // A value this large spreads over several pages, which gives the carrying over more points at
    // which a kill can strike.
    const std::string progress(200'000, 'p');
    const auto writeForeignFile = [&] {
        // Clearing the whole folder also removes set-aside and half-made files, so each round
        // starts from the foreign file alone.
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("CREATE TABLE entries (store TEXT, key TEXT, value, PRIMARY KEY (store, key));"
                      "CREATE TABLE scores (points INTEGER)");
        SQLite::Statement insert(database, "INSERT INTO entries VALUES ('game', 'leveldata', ?)");
        insert.bind(1, progress);
        insert.exec();
    };

    // Where the new file should be made, nothing can be.
    writeForeignFile();
    const std::filesystem::path successor = file.string() + ".carrying";
    std::filesystem::create_directories(successor);
    // Something inside the directory keeps it from being deleted as if it were an empty leftover.
    base::writeFile(successor / "in the way", "");
    {
        SqliteStorage storage(file);
        EXPECT_EQ(storage.open("game").getText("leveldata"), std::nullopt);
    }
    EXPECT_THAT(log.back(), HasSubstr("progress will not be saved"));
    std::filesystem::remove_all(successor);
    // Once the way is free, the next start finds the entry, so the failed attempt left the
    // original usable.
    EXPECT_EQ(SqliteStorage(file).open("game").getText("leveldata"), progress);

    // Killed at any point of the way.
    base::RandomSequence random(5);
    for (int round = 0; round < 40; ++round) {
        writeForeignFile();
        const pid_t starter = fork();
        if (starter == 0) {
            const SqliteStorage storage(file);
            // _exit ends the child here, without running the fixture's destructors or the tests
            // that follow in the parent's copy.
            _exit(0);
        }
        for (int spins = random.below(40'000); spins > 0; --spins)
            getppid();
        kill(starter, SIGKILL);
        // Waiting makes sure that the child is gone before the parent opens the same file.
        waitpid(starter, nullptr, 0);
        ASSERT_EQ(SqliteStorage(file).open("game").getText("leveldata"), progress) << round;
    }
}

TEST_F(Storage, WithoutAFolderItWarnsWorksInMemoryAndNeverClaimsToHaveSaved) {
    base::writeFile(file.parent_path(), "a file where the folder should be");
    SqliteStorage storage(file);
    storage.open("game").setText("key", "kept for now");
    // The failed flush must throw, yet leave the value readable in memory for the rest of the run.
    EXPECT_THROW(storage.open("game").flush(), services::StorageError);
    EXPECT_EQ(storage.open("game").getText("key"), "kept for now");
    EXPECT_THAT(log, ElementsAre(HasSubstr("progress will not be saved")));
}

/// Saves ever higher numbers under two keys, and tells of each once it is flushed.
[[noreturn]] void saveForever(const std::filesystem::path& file, int first, int report) {
    SqliteStorage storage(file);
    services::Store& store = storage.open("game");
    for (int number = first;; ++number) {
        store.setText("number", std::to_string(number));
        // Both keys go out in one flush and the byte is the number modulo 256, 44 for 300 for
        // instance, so a half-written save shows as a mismatch.
        store.setBytes("bulk", base::Bytes(50'000, static_cast<std::uint8_t>(number)));
        store.flush();
        // The report follows the flush, so a number that the parent has read is certain to have
        // been stored.
        if (write(report, &number, sizeof number) < 0)
            _exit(1);
    }
}

TEST_F(Storage, AKilledProcessLeavesTheOldOrTheNewValue) {
    base::RandomSequence random(3);
    int stored = 0;
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t saver = fork();
        if (saver == 0)
            saveForever(file, stored + 1, reports[1]);
        // The parent gives up its copy of the writing end; otherwise the reading loop below would
        // never see the end of the pipe.
        close(reports[1]);

        int flushed = 0;
        // Waiting for the first report guarantees one finished save before the kill.
        ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        // Idle work of a random length moves the kill to another point of the saving; any point must do.
        for (int spins = random.below(4000); spins > 0; --spins)
            getppid();
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Drains the pipe up to its end, which leaves the last reported number in flushed.
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        SqliteStorage storage(file);
        stored = std::stoi(storage.open("game").getText("number").value());
        // A kill can fall between a flush and its report. If 8 was the last number reported, the
        // file may hold 8 or already 9, but nothing else.
        ASSERT_THAT(stored, testing::AnyOf(flushed, flushed + 1));
        ASSERT_EQ(storage.open("game").getBytes("bulk"), base::Bytes(50'000, static_cast<std::uint8_t>(stored)));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

} // namespace
} // namespace desktop
