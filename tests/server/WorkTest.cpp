#include "server/Worker.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/FakeChannel.h"

#include <future>

namespace server {
namespace {

/// A worker with one thread, and the names that its jobs have noted, in the order in which they ran.
struct Work : testing::Test {
    std::mutex mutex;
    std::vector<std::string> ran;
    std::promise<void> gate;
    std::optional<Worker> worker{std::in_place, 1, Worker::AtExit::Finish};

    /// Of one network.
    static base::TurnOwner owner(const std::string& name) { return {"cafe", name}; }

    std::function<void()> note(const std::string& name) {
        return [this, name] {
            const std::lock_guard lock(mutex);
            ran.push_back(name);
        };
    }

    /// Returns once a job of the owner's holds the thread, until the gate opens.
    void holdThread(const std::string& name) {
        const auto started = std::make_shared<std::promise<void>>();
        worker->add(owner(name), [started, opened = gate.get_future().share()] {
            started->set_value();
            opened.wait();
        });
        started->get_future().wait();
    }

    void runAll() {
        gate.set_value();
        worker.reset();
    }
};

TEST_F(Work, OwnersTakeTurnsAndAJobDroppedBeforeItStartsNeverRuns) {
    constexpr int FLOOD = 20;
    holdThread("flood");
    for (int count = 0; count < FLOOD; ++count)
        worker->add(owner("flood"), note("flood"));
    worker->add(owner("player"), note("player"));
    const Worker::Ticket quitter = worker->add(owner("quitter"), note("quitter"));
    EXPECT_TRUE(worker->cancel(quitter));
    EXPECT_FALSE(worker->cancel(quitter));
    runAll();
    ASSERT_EQ(ran.size(), FLOOD + 1);
    EXPECT_EQ(std::ranges::count(ran, "quitter"), 0);
    EXPECT_LE(std::ranges::find(ran, "player") - ran.begin(), 1) << "the player waits for one job of the flood at most";
}

TEST_F(Work, ANewOwnersJobRunsBeforeTheNextJobOfEachBusyOwner) {
    holdThread("espresso");
    for (const std::string name : {"espresso", "latte", "mocha"}) {
        // The newcomer comes while the last of the busy owners has its first job.
        worker->add(owner(name), [this, name, &adding = *worker] {
            note(name)();
            if (name == "mocha")
                adding.add(owner("newcomer"), note("newcomer"));
        });
        for (int count = 0; count < 3; ++count)
            worker->add(owner(name), note(name));
    }
    runAll();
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
