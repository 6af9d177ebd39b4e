/*
 * Checks when the members of a room hear of changed score lists, and what the server holds for a
 * member that does not read. A scorer posts points, time moves by the room's update interval, and
 * each member's updates are collected as lists of points. A first change goes out at once, later
 * ones wait for the interval to end, and an unsent update gives way to a newer one.
 */
#include "platform/net/Protocol.h"
#include "tests/server/ServerTest.h"

#include <SQLiteCpp/Database.h>

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Of the list without photos, best first.
std::vector<int> pointsIn(const ServerObject& variables) {
    std::vector<int> points;
    for (const ServerObject* entry : variables.objectsIn(net::protocol::HIGH_SCORES))
        points.push_back(entry->get<int>("Score").value());
    return points;
}

class Room : public ServerTest {
protected:
    std::int64_t interval() const { return server.options().roomUpdateInterval.count(); }

    /// 99 photo scores lead the lists, from 1,000 points down, so that an update is about 400 kB.
    void fillWithPhotos() {
        const display::Bitmap photo = samples::photo();
        user("barista")->call(samples::score(1000, &photo));
        // The rows are written straight into the file, so the server must let go of it first and
        // start again to serve them.
        server.stop();
        // Score 1 is the one just posted; numbers 2 to 99 get 999 down to 902 points. The photos
        // table has a single row at this time, so the join gives each new score one copy of that
        // photo.
        SQLite::Database((server.dataFolder() / "scores.db").string(), SQLite::OPEN_READWRITE)
            .exec("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
                  "INSERT INTO scores (user, points, date) SELECT 1, 1001 - i, 0 FROM n; "
                  "INSERT INTO photos SELECT scores.id, thumbnail, picture FROM scores, photos WHERE scores.id > 1");
        server.start();
    }

    static void post(Peer& scorer, int points) { scorer.call(samples::score(points)); }

    /// The lists of each update that the member had before the answer to a round trip.
    static std::vector<std::vector<int>> updates(Peer& member) {
        // A marker: its answer comes behind the updates already queued, ends the loop below and is
        // itself left out.
        member.send(samples::salt("nobody"));
        std::vector<std::vector<int>> lists;
        for (net::Reply reply = member.next().value(); std::holds_alternative<net::RoomVariablesUpdate>(reply);
             reply = member.next().value())
            lists.push_back(pointsIn(std::get<net::RoomVariablesUpdate>(reply).changed));
        return lists;
    }
};

TEST_F(Room, ABurstOfChangesGivesTheMembersOneUpdateWithTheLatestLists) {
    const auto scorer = user("barista");
    const auto first = guest();
    const auto second = guest();
    join(*first);
    join(*second);

    post(*scorer, 100);
    for (Peer* member : {first.get(), second.get()})
        EXPECT_THAT(updates(*member), ElementsAre(ElementsAre(100))) << "a lone change goes at once";
    for (const int points : {200, 300, 400})
        post(*scorer, points);
    // One millisecond short of the interval that began with the update for 100.
    wait(interval() - 1);
    EXPECT_THAT(updates(*first), IsEmpty()) << "those that follow within the interval are gathered";
    const auto newcomer = guest();
    EXPECT_THAT(pointsIn(join(*newcomer)), ElementsAre(400, 300, 200, 100)) << "a join has the lists as they are";
    wait(1);
    for (Peer* member : {first.get(), second.get(), newcomer.get()})
        EXPECT_THAT(updates(*member), ElementsAre(ElementsAre(400, 300, 200, 100)));

    // The gathered update has just gone out and begun a new interval, so this lone change has to
    // wait as well.
    post(*scorer, 500);
    EXPECT_THAT(updates(*first), IsEmpty()) << "once an interval at most";
    wait(interval());
    EXPECT_THAT(updates(*first), ElementsAre(ElementsAre(500, 400, 300, 200, 100)));
    // Nothing changes in this interval, so the next post finds none running and goes out at once.
    wait(interval());
    post(*scorer, 600);
    EXPECT_THAT(updates(*first), ElementsAre(ElementsAre(600, 500, 400, 300, 200, 100))) << "after a quiet interval";
}

TEST_F(Room, AMemberThatDoesNotReadHoldsOnlyTheLatestUpdateAndIsStillHeard) {
    fillWithPhotos();
    const auto scorer = user("barista");
    const auto deaf = guest();
    join(*deaf);
    // Only after the join, so that what piles up from here on is updates.
    deaf->channel().setPaused(true);
    // Each into the 100th place. Far more than the system's buffers take.
    constexpr int CHANGES = 40;
    for (int points = 1; points <= CHANGES; ++points) {
        post(*scorer, points);
        // Lets each change make an update of its own; without it the changes would be gathered
        // into a few.
        wait(interval());
    }
    EXPECT_GT(server.traffic().replyBytes, 0) << "it is behind";
    // The thumbnails make up nearly all of an update, so their size stands for the whole. Two
    // updates stay below three times that, whereas a queue of all 40 would be far above it.
    const auto update = GameRoom::LIST_LENGTH * net::protocol::THUMBNAIL.byteCount();
    EXPECT_LT(server.traffic().replyBytes, 3 * update) << "one update on its way, and the latest";

    // What waits for it is news, which would hold back its requests if it were answers.
    const std::int64_t before = server.traffic().received;
    deaf->send(net::JoinRoomRequest{samples::GAME});
    deaf->send(samples::salt("nobody"));
    int rounds = 0;
    // Each round adds one request of the scorer's to the count, so those are taken off; what
    // remains came from the deaf member.
    const auto readOfIt = [&] { return server.traffic().received - before - rounds; };
    for (; rounds < 10 && readOfIt() < 2; ++rounds)
        scorer->call(samples::salt("nobody"));
    EXPECT_EQ(readOfIt(), 2);

    deaf->channel().setPaused(false);
    int news = 0;
    std::vector<int> last;
    // Ends at the first reply that is not an update, which answers one of the two requests above.
    for (net::Reply reply = deaf->next().value(); std::holds_alternative<net::RoomVariablesUpdate>(reply);
         reply = deaf->next().value()) {
        last = pointsIn(std::get<net::RoomVariablesUpdate>(reply).changed);
        ++news;
    }
    EXPECT_LT(news, CHANGES) << "those that it had not begun to read were dropped";
    // The last place of the last list has the final score, 40, so the newest update was not among
    // those dropped.
    EXPECT_EQ(last.back(), CHANGES);
}

} // namespace
} // namespace server
