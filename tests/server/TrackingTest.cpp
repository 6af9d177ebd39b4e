#include "platform/base/Log.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/Stranger.h"

#include <SQLiteCpp/Database.h>

#include <map>

namespace server {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Tracking : public ServerTest {
protected:
    static ServerObject event(int activity, const std::string& text = "") {
        ServerObject tracked = samples::trackedEvent();
        tracked.put("AID", activity);
        if (!text.empty())
            tracked.put("DataVar", text);
        return tracked;
    }

    static net::ExtensionRequest one(int activity) { return {"gametrackingreq", event(activity)}; }

    static net::ExtensionRequest batch(int activity, int count, const std::string& text = "") {
        return {"gamecachedtrackingreq",
                {{"VID", -1}, {"Array", net::ServerArray(count, event(activity, text))}, {"IsCurrentVisit", true}}};
    }

    /// The texts of the events that were kept, by activity. The server stops.
    std::map<int, std::vector<std::string>> kept() {
        server.stop();
        SQLite::Database tracking((server.dataFolder() / "tracking.db").string());
        SQLite::Statement row(tracking, "SELECT activity, coalesce(text, '') FROM events");
        std::map<int, std::vector<std::string>> events;
        while (row.executeStep())
            events[row.getColumn(0).getInt()].push_back(row.getColumn(1).getString());
        return events;
    }
};

TEST_F(Tracking, AnEventsTextABatchAndAMinuteHaveTheirCaps) {
    server.configure([](Options& options) {
        options.tracking.eventsPerBatch = 5;
        options.tracking.eventsPerMinute = 8;
    });
    std::string accents;
    for (int count = 0; count < 200; ++count)
        accents += "é";

    const auto peer = guest();
    peer->call(batch(1, 7, accents));
    for (int count = 0; count < 4; ++count)
        EXPECT_TRUE(peer->call(one(2)).contains("PlayerVID")) << "answered all the same";
    wait(60'000);
    peer->call(one(3));
    guest()->call(batch(4, 7));

    const auto events = kept();
    EXPECT_THAT(events.at(1), ElementsAre(accents.substr(0, 256), accents.substr(0, 256), accents.substr(0, 256),
                                          accents.substr(0, 256), accents.substr(0, 256)));
    EXPECT_THAT(events.at(2), SizeIs(3));
    EXPECT_THAT(events.at(3), SizeIs(1));
    EXPECT_THAT(events.at(4), SizeIs(5));
}

TEST_F(Tracking, AMinutesCapBelongsToAnAddressHoweverOftenItConnects) {
    server.configure([](Options& options) { options.tracking.eventsPerMinute = 8; });
    guest()->call(batch(1, 6));
    guest()->call(batch(2, 6));
    Stranger(server.address(), "127.0.0.2", [this] { server.poll(); }).call(batch(3, 6));
    wait(60'000);
    guest()->call(batch(4, 6));

    const auto events = kept();
    EXPECT_THAT(events.at(1), SizeIs(6));
    EXPECT_THAT(events.at(2), SizeIs(2)) << "a new connection from the same address";
    EXPECT_THAT(events.at(3), SizeIs(6)) << "another address";
    EXPECT_THAT(events.at(4), SizeIs(6)) << "a minute later";
}

TEST_F(Tracking, AFullFileDropsNewEventsButNeverAScoreOrASignup) {
    constexpr std::uint64_t FILE_SIZE = 64U << 10U;
    server.configure([](Options& options) {
        options.tracking.fileSize = FILE_SIZE;
        options.tracking.eventsPerMinute = 1'000'000;
    });
    std::vector<std::string> log;
    base::setTraceSink([&log](std::string_view line) { log.emplace_back(line); });

    const auto flooder = guest();
    const net::ExtensionRequest flood = batch(1, 100, std::string(256, 'x'));
    for (int round = 0; round < 40 && log.empty(); ++round)
        EXPECT_TRUE(flooder->call(flood).contains("PlayerGUID"));
    flooder->call(flood);
    EXPECT_THAT(log, ElementsAre(HasSubstr("tracking.db is full")));

    const auto newcomer = connect();
    EXPECT_EQ(newcomer->call(samples::signup("newcomer")).get<std::string>("ReturnValue"), "SUCCESS");
    newcomer->ask<net::Login>(samples::login("newcomer"));
    const display::Bitmap photo = samples::photo();
    EXPECT_EQ(newcomer->call(samples::score(500, &photo)).get<ServerObject>("Data")->get<int>("Rank"), 1);
    EXPECT_THAT(log, SizeIs(1));
    base::setTraceSink({});

    server.stop();
    EXPECT_LE(std::filesystem::file_size(server.dataFolder() / "tracking.db"), FILE_SIZE);
}

} // namespace
} // namespace server
