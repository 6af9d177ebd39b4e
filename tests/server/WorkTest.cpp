#include "server/Worker.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/FakeChannel.h"

#include <future>

namespace server {
namespace {

TEST(Work, OwnersTakeTurnsAndAJobDroppedBeforeItStartsNeverRuns) {
    constexpr int FLOOD = 20;
    std::mutex mutex;
    std::vector<std::string> ran;
    const auto note = [&](const std::string& name) {
        return [&, name] {
            const std::lock_guard lock(mutex);
            ran.push_back(name);
        };
    };
    std::promise<void> gate;
    {
        Worker worker(1, Worker::AtExit::Finish);
        // It holds the one thread, whether it has started yet or not.
        worker.add("flood", [opened = gate.get_future().share()] { opened.wait(); });
        for (int count = 0; count < FLOOD; ++count)
            worker.add("flood", note("flood"));
        worker.add("player", note("player"));
        const Worker::Ticket quitter = worker.add("quitter", note("quitter"));
        EXPECT_TRUE(worker.cancel(quitter));
        EXPECT_FALSE(worker.cancel(quitter));
        gate.set_value();
    }
    ASSERT_EQ(ran.size(), FLOOD + 1);
    EXPECT_EQ(std::ranges::count(ran, "quitter"), 0);
    EXPECT_LE(std::ranges::find(ran, "player") - ran.begin(), 1) << "the player waits for one job of the flood at most";
}

TEST(Work, ANewOwnersJobRunsBeforeTheNextJobOfEachBusyOwner) {
    std::mutex mutex;
    std::vector<std::string> ran;
    const auto note = [&](const std::string& name) {
        const std::lock_guard lock(mutex);
        ran.push_back(name);
    };
    std::promise<void> gate;
    {
        Worker worker(1, Worker::AtExit::Finish);
        worker.add("espresso", [opened = gate.get_future().share()] { opened.wait(); });
        for (const std::string owner : {"espresso", "latte", "mocha"}) {
            // The newcomer comes while the last of the busy owners has its first job.
            worker.add(owner, [&, owner] {
                note(owner);
                if (owner == "mocha")
                    worker.add("newcomer", [&] { note("newcomer"); });
            });
            for (int count = 0; count < 3; ++count)
                worker.add(owner, [&, owner] { note(owner); });
        }
        gate.set_value();
    }
    ASSERT_EQ(ran.size(), 13);
    EXPECT_THAT(std::vector(ran.begin(), ran.begin() + 3), testing::ElementsAre("latte", "mocha", "newcomer"))
        << "the newcomer waits for the job under way only";
}

/// A server whose clients are the test's own channels, and whose loop runs only when told to.
struct ClosedClients : testing::Test {
    drive::TemporaryFolder folder;
    net::EventLoop loop;
    Server server{loop, {.dataFolder = folder.path(), .passwordCost = 1}};
};

TEST_F(ClosedClients, AClientThatLeavesStartsNothingMoreAndIsLetGo) {
    std::weak_ptr<testserver::FakeChannel> gone;
    {
        const auto channel = std::make_shared<testserver::FakeChannel>();
        gone = channel;
        server.accept(channel);
        channel->receive(*net::encodeRequest(net::Hello{}));
        // It leaves while the password is hashed, or waits to be, and before the account is stored.
        channel->receive(*net::encodeRequest(samples::signup("barista")));
        channel->hangUp();
    }
    repeatUntil([&] { return !server.isWorking(); }, [&] { loop.poll(); });
    EXPECT_TRUE(gone.expired());

    const auto channel = std::make_shared<testserver::FakeChannel>();
    server.accept(channel);
    channel->receive(*net::encodeRequest(net::Hello{}));
    channel->receive(*net::encodeRequest(samples::salt("barista")));
    repeatUntil([&] { return !server.isWorking(); }, [&] { loop.poll(); });
    ASSERT_EQ(channel->sent.size(), 2);
    const auto answer = std::get<net::ExtensionResponse>(net::decodeReply(channel->sent[1]).value());
    EXPECT_EQ(answer.parameters.get<std::string>("PasswordSalt"), "USERNOTFOUND");
}

} // namespace
} // namespace server
