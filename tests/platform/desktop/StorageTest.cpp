#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/desktop/SqliteStorage.h"
#include "tools/rig/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    Storage() {
        base::setTraceSink([this](std::string_view line) { log.emplace_back(line); });
    }

    drive::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "deep" / "stores.sqlite";
    std::vector<std::string> log;
};

TEST_F(Storage, OnlyWhatWasFlushedSurvivesAndStoresAreApart) {
    const std::string odd("it's \0; DROP TABLE entries", 26);
    {
        SqliteStorage storage(file);
        services::Store& store = storage.open("game");
        store.setText(odd, odd);
        store.setBytes("photo", {0, 255, 0});
        store.setBytes("nothing", {});
        store.setText("gone", "soon");
        store.flush();
        store.remove("gone");
        storage.open("other").setText("unflushed", "x");
        store.flush();
    }
    SqliteStorage storage(file);
    const services::Store& store = storage.open("game");
    EXPECT_EQ(store.getText(odd), odd);
    EXPECT_EQ(store.getBytes("photo"), (base::Bytes{0, 255, 0}));
    EXPECT_EQ(store.getBytes("nothing"), base::Bytes());
    EXPECT_EQ(store.getText("photo"), std::nullopt);
    EXPECT_EQ(store.getText("gone"), std::nullopt);
    EXPECT_EQ(storage.open("other").getText("unflushed"), std::nullopt);
    EXPECT_EQ(storage.open("other").getText(odd), std::nullopt);
}

TEST_F(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
    std::filesystem::create_directories(file.parent_path());
    for (const std::string number : {"1", "2"}) {
        const std::string rubbish = std::string(5000, 'x') + number;
        base::writeFile(file, rubbish);
        SqliteStorage storage(file);
        storage.open("game").setText("key", "fresh");
        storage.open("game").flush();
        EXPECT_EQ(base::readFile(file.string() + ".damaged-" + number), rubbish);
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(Storage, WithoutAFolderItWarnsWorksInMemoryAndNeverClaimsToHaveSaved) {
    base::writeFile(file.parent_path(), "a file where the folder should be");
    SqliteStorage storage(file);
    storage.open("game").setText("key", "kept for now");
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
        store.setBytes("bulk", base::Bytes(50'000, static_cast<std::uint8_t>(number)));
        store.flush();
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
        close(reports[1]);

        int flushed = 0;
        ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        // Idle work of a random length moves the kill to another point of the saving; any point must do.
        for (int spins = random.below(4000); spins > 0; --spins)
            getppid();
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        SqliteStorage storage(file);
        stored = std::stoi(storage.open("game").getText("number").value());
        ASSERT_THAT(stored, testing::AnyOf(flushed, flushed + 1));
        ASSERT_EQ(storage.open("game").getBytes("bulk"), base::Bytes(50'000, static_cast<std::uint8_t>(stored)));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

} // namespace
} // namespace desktop
