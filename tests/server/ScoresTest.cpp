/*
 * Posts scores and asks for pictures through connected clients, then compares the answers, the
 * lists that a join or an update brings, and the rows in scores.db. Where a test needs more scores
 * than it cares to post, it stops the server, writes them with SQL and starts it again, after
 * which it connects anew. Score and user numbers count up from 1 in a new database, and the
 * expected ids and ranks rest on that, so the order of the posts and sign-ups matters.
 */
#include "tests/server/ServerTest.h"

#include <SQLiteCpp/Database.h>

namespace server {
namespace {

class Scores : public ServerTest {
protected:
    /// Stops the server while `use` reads or edits scores.db.
    void withScores(const std::function<void(SQLite::Database&)>& use) {
        server.stop();
        {
            // In a block of its own, so that this connection is closed before the server opens the
            // file again.
            SQLite::Database scores((server.dataFolder() / "scores.db").string(), SQLite::OPEN_READWRITE);
            use(scores);
        }
        server.start();
    }
};

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

/// "1. barista 500", with " photo" if it has a thumbnail.
std::vector<std::string> rows(const ServerObject& variables, const char* list = "facesnaphighscores") {
    // Fails if the list itself is missing, even where the caller expects no rows.
    EXPECT_TRUE(variables.find<net::ServerArray>(list));
    std::vector<std::string> texts;
    for (const ServerObject* entry : variables.objectsIn(list)) {
        texts.push_back(std::to_string(*entry->get<int>("Rank")) + ". " + *entry->get<std::string>("Username") + ' ' +
                        std::to_string(*entry->get<int>("Score")) + (entry->contains("ImageData") ? " photo" : ""));
    }
    return texts;
}

/// Of the pictures in a "facesnapimages" answer.
std::vector<std::string> idsIn(const ServerObject& answer) {
    std::vector<std::string> ids;
    for (const ServerObject* image : answer.objectsIn("Images"))
        ids.push_back(image->get<std::string>("DataID").value());
    return ids;
}

ServerObject post(Peer& peer, const net::Request& request) {
    // An answer without data gives an empty object, which is how the tests recognise a score that
    // was not taken.
    return peer.call(request).get<ServerObject>("Data").value_or(ServerObject());
}

TEST_F(Scores, TheScorerIsWhoeverIsLoggedInAndEveryoneInTheRoomIsTold) {
    const auto first = user("barista");
    const auto second = user("roaster");
    const auto watcher = guest();
    const auto leaver = guest();
    for (Peer* peer : {second.get(), watcher.get(), leaver.get()})
        EXPECT_THAT(rows(join(*peer)), IsEmpty());
    leaver->ask<net::Logout>(net::LogoutRequest{});

    // The guest names account 1, barista's, as the scorer, and gains nothing by it.
    EXPECT_EQ(post(*watcher, with(samples::score(900), "UserID", 1)), ServerObject());
    // Logged out, though still connected.
    EXPECT_EQ(post(*leaver, samples::score(900)), ServerObject());
    EXPECT_EQ(post(*first, samples::score(0)), ServerObject());

    const display::Bitmap photo = samples::photo();
    // Here a real account claims to be number 1; the rows below show the score under roaster all
    // the same.
    EXPECT_EQ(post(*second, with(samples::score(500, &photo), "UserID", 1)).get<int>("Rank"), 1);
    // Equal points rank behind the older score.
    EXPECT_EQ(post(*first, samples::score(500)).get<int>("Rank"), 2);
    // The second change goes out an interval after the first.
    wait(server.options().roomUpdateInterval.count());
    for (Peer* peer : {second.get(), watcher.get()}) {
        peer->expect<net::RoomVariablesUpdate>();
        // The first update had only roaster's score; this one has both.
        const ServerObject lists = peer->expect<net::RoomVariablesUpdate>().changed;
        EXPECT_THAT(rows(lists), ElementsAre("1. roaster 500 photo", "2. barista 500"));
        EXPECT_THAT(rows(lists, "highscores"), ElementsAre("1. roaster 500", "2. barista 500"));
    }
    leaver->ask<net::Login>(samples::guestLogin());

    // Compared below with what a new guest gets after a restart, so the lists must come back from
    // the disk unchanged.
    const ServerObject before = join(*leaver);
    server.stop();
    server.start();
    EXPECT_EQ(join(*guest()), before);
}

TEST_F(Scores, TheListsEndAtAHundredAndTheRanksAtTenThousand) {
    user("barista");
    // Of a hundred other accounts, a hundred each at most.
    withScores([](SQLite::Database& scores) {
        // Barista is user 1 and the players are 2 to 101. Score i has 20000 - i points and belongs
        // to user 2 + (i - 1) / 100, so the 100th has 19900 and is player1's, and the 9998th has
        // 10002.
        scores.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                    "INSERT INTO users (name, email, password_salt, scrypt_salt, scrypt_cost, scrypt_key) "
                    "SELECT 'player' || i, 'player' || i || '@example.com', '', x'', 1, x'' FROM n; "
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9998) "
                    "INSERT INTO scores (user, points, date) SELECT 2 + (i - 1) / 100, 20000 - i, 0 FROM n");
    });

    const auto peer = user("barista");
    EXPECT_EQ(rows(join(*peer)).back(), "100. player1 19900");
    // Level with the 100th and younger, so just below the list.
    EXPECT_EQ(post(*peer, samples::score(19900)).get<int>("Rank"), 101);
    // The 10,000th score in all, and the last place that is given a rank.
    EXPECT_EQ(post(*peer, samples::score(5)).get<int>("Rank"), 10'000);
    // Number 10,001 is stored and gets an id, but the answer has no rank.
    EXPECT_EQ(post(*peer, samples::score(5)), (ServerObject{{"DataInt", 5}, {"DataID", "10001"}}));
    // Level with the 99th and behind it, which pushes the 19900 of player1 out of the list.
    EXPECT_EQ(post(*peer, samples::score(19901)).get<int>("Rank"), 100);
    // The first update since the join, as the three posts before left the top hundred alone.
    EXPECT_EQ(rows(peer->expect<net::RoomVariablesUpdate>().changed).back(), "100. barista 19901");
}

TEST_F(Scores, OnlyPicturesOfTheRightSizeAreKeptAndEveryRequestForThemIsAnswered) {
    const auto peer = user("barista");
    const display::Bitmap photo = samples::photo();
    // One row more than the 480 by 360 that a picture has to be.
    const display::Bitmap tooTall(480, 361);
    EXPECT_TRUE(post(*peer, samples::score(300, &photo)).contains("DataBinary"));
    // IncBinary only keeps the picture out of the answer; the row below shows that it was stored.
    EXPECT_FALSE(post(*peer, with(samples::score(200, &photo), "IncBinary", false)).contains("DataBinary"));
    EXPECT_FALSE(post(*peer, samples::score(100, &tooTall)).contains("DataBinary"));
    EXPECT_THAT(rows(join(*peer)), ElementsAre("1. barista 300 photo", "2. barista 200 photo", "3. barista 100"));

    const auto count = [&](const net::Request& request) {
        // The list is dereferenced unchecked, so an answer must have one even when it holds no
        // picture.
        return peer->call(request).get<net::ServerArray>("Images")->size();
    };
    // Number 3 lost its picture for its size, 99 does not exist, and the last is no number at all.
    EXPECT_EQ(count(samples::pictures({"1", "2", "3", "99", "1 OR 1"})), 2U);
    // A number where a list of ids belongs counts as asking for none.
    EXPECT_EQ(count(with(samples::pictures({}), "DataIDs", 7)), 0U);
    EXPECT_EQ(count(samples::pictures({"2", "1", "2", "1"})), 2U) << "each picture once";
    EXPECT_EQ(count(samples::pictures(std::vector<std::string>(1000, "1"))), 1U);
    // The repeated 3 is not counted again, so 3 to 10 fill the eight and the 1 behind them, which
    // does have a picture, is left out.
    EXPECT_EQ(count(samples::pictures({"3", "4", "5", "6", "3", "7", "8", "9", "10", "1"})), 0U)
        << "the first eight different ids count";

    const auto idsOf = [&](const std::vector<std::string>& asked) {
        return idsIn(peer->call(samples::pictures(asked)));
    };
    EXPECT_THAT(idsOf({"01", "+1", " 1", "1 ", "1.0", "1e0", "0x1", "-1", "99999999999999999999999"}), IsEmpty())
        << "no other spelling names a picture";
    // The pictures come in the order asked for, not in that of their numbers.
    EXPECT_THAT(idsOf({"01", "+1", " 1", "1.0", "1e0", "2", "1", "00002", "2"}), ElementsAre("2", "1"));
}

TEST_F(Scores, OnlyTheListsKeepTheirPhotosWhileTheScoresBelowThemKeepTheirPoints) {
    const display::Bitmap photo = samples::photo();
    post(*user("barista"), samples::score(101, &photo));
    user("roaster");
    // Numbers 2 to 100 follow, roaster's, with 102 to 200 points, and the same photo.
    withScores([](SQLite::Database& scores) {
        scores.exec("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                    "INSERT INTO scores (user, points, date) SELECT 2, 100 + i, 0 FROM n; "
                    "INSERT INTO photos SELECT scores.id, thumbnail, picture FROM scores, photos WHERE scores.id > 1");
    });

    const auto peer = user("barista");
    EXPECT_TRUE(post(*peer, samples::score(50, &photo)).contains("DataBinary")) << "the answer has it all the same";
    // Number 102 has the points of number 1, now the 100th, and ranks behind it, so its photo is
    // not kept.
    EXPECT_EQ(post(*peer, samples::score(101, &photo)).get<int>("Rank"), 101) << "younger than the 100th";
    // A different picture, so that the comparison below can tell it from the copies.
    const display::Bitmap better = samples::photo(1);
    EXPECT_EQ(post(*peer, samples::score(300, &better)).get<int>("Rank"), 1) << "number 103, which pushes out the 1st";

    const ServerObject images = peer->call(samples::pictures({"1", "101", "102", "103", "2"}));
    // Number 1 has fallen to the 101st place and lost its photo; 101 and 102 never had a place in
    // the lists.
    EXPECT_THAT(idsIn(images), ElementsAre("103", "2"));
    EXPECT_TRUE(images.objectsIn("Images").at(0)->get<base::Bytes>("Data") == better.toArgb());

    const ServerObject lists = join(*peer);
    EXPECT_THAT(rows(lists), SizeIs(100));
    EXPECT_THAT(rows(lists), Each(EndsWith(" photo")));
    EXPECT_EQ(rows(lists).front(), "1. barista 300 photo");
    EXPECT_EQ(rows(lists).back(), "100. roaster 102 photo");

    withScores([](SQLite::Database& scores) {
        // Those of 2 to 100 and of 103. The scores all stay, since the account limit of a hundred
        // is not reached: barista has 4 and roaster 99.
        EXPECT_EQ(scores.execAndGet("SELECT count(*) FROM photos").getInt(), 100);
        EXPECT_EQ(scores.execAndGet("SELECT count(*) FROM scores").getInt(), 103);
    });
    EXPECT_EQ(join(*user("barista")), lists) << "the lists on the disk are those in memory";
}

TEST_F(Scores, AnAccountKeepsItsBestHundredAndWhatGoesTakesItsPhoto) {
    const display::Bitmap photo = samples::photo();
    post(*user("barista"), samples::score(101, &photo));
    user("roaster");
    // Numbers 2 to 100 follow, with 102 to 200 points and the same photo, and then 20 of a file from before the limit.
    withScores([](SQLite::Database& scores) {
        // Numbers 101 to 120 get 1 to 20 points and no photo, which leaves the account with 120
        // scores.
        scores.exec("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 120) "
                    "INSERT INTO scores (user, points, date) SELECT 1, iif(i <= 100, 100 + i, i - 100), 0 FROM n; "
                    "INSERT INTO photos SELECT scores.id, thumbnail, picture FROM scores, photos "
                    "WHERE scores.id BETWEEN 2 AND 100");
    });

    const auto peer = user("barista");
    const display::Bitmap better = samples::photo(1);
    // The best hundred are now this one and the 99 from 200 down to 102, so number 1, with 101
    // points, goes along with the 20 small ones.
    EXPECT_EQ(post(*peer, samples::score(300, &better)).get<int>("Rank"), 1) << "number 121, which pushes out the 1st";
    // Level with number 2 but younger, so it is the 101st of the account.
    const ServerObject dropped = post(*peer, samples::score(102));
    EXPECT_EQ(dropped.get<int>("Rank"), 101) << "below the other 102, so it goes itself";
    // It still gets an id of its own, although nothing is kept under it.
    EXPECT_EQ(dropped.get<std::string>("DataID"), "122");
    // Barista's hundred are all above it. Had the dropped scores been left in place, the rank
    // would be lower.
    EXPECT_EQ(post(*user("roaster"), samples::score(5)).get<int>("Rank"), 101) << "another account keeps its own";
    const ServerObject lists = join(*peer);
    EXPECT_EQ(rows(lists).front(), "1. barista 300 photo");
    // The one with the photo, so it is the older 102 that stayed.
    EXPECT_EQ(rows(lists).back(), "100. barista 102 photo");

    withScores([](SQLite::Database& scores) {
        const auto count = [&](const char* sql) { return scores.execAndGet(sql).getInt(); };
        EXPECT_EQ(count("SELECT count(*) FROM scores WHERE user = 1"), 100);
        EXPECT_EQ(count("SELECT min(points) FROM scores WHERE user = 1"), 102);
        EXPECT_EQ(count("SELECT count(*) FROM scores WHERE user = 2"), 1);
        EXPECT_EQ(count("SELECT count(*) FROM photos"), 100);
        // No photo may outlive its score.
        EXPECT_EQ(count("SELECT count(*) FROM photos WHERE score NOT IN (SELECT id FROM scores)"), 0);
    });
    EXPECT_EQ(join(*user("barista")), lists) << "the lists on the disk are those in memory";
}

} // namespace
} // namespace server
