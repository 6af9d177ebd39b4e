/*
 * Runs the client against the test server to see what survives a restart: photos, scores made
 * offline, damaged stored requests and tracked events. A test ends a run by letting its Device go
 * out of scope and begins another on the same folder, so the stores are what links the runs.
 * server.settle() comes between an action and the check of its result, since the two sides
 * exchange messages in between.
 */
#include "api/Assets.h"
#include "api/com/APIManager.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/TestServer.h"
#include "tools/rig/Rig.h"

#include <gmock/gmock.h>

namespace api {
namespace {

using namespace testserver;
using testing::ElementsAre;
using testing::IsEmpty;

/// One run of the application on a device, whose stores are in the folder.
struct Device {
    Device(TestServer& testServer, const drive::TemporaryFolder& folder)
        : server(testServer), rig({.dataFolder = folder.path(), .server = server.address()}) {
        // Keeps the newest list and own entry. any_cast gives null when the response holds another
        // type, so other responses pass by.
        client.onResponse = [this](const Response& response) {
            if (const auto* data = std::any_cast<HighScoreListData<FacesnapHighScore>>(&response.data))
                list = data->scores;
            if (const auto* data = std::any_cast<PlayerScoreData>(&response.data))
                ownEntry = data->playerscore;
        };
        client.init(samples::GAME);
    }

    void logIn() {
        client.login("barista", "espresso1");
        server.settle();
        EXPECT_TRUE(client.isLoggedIn());
    }

    std::vector<int> listedScores() {
        // Changes that come one after the other reach the room within its interval.
        rig.wait(static_cast<double>(server.options().roomUpdateInterval.count()));
        server.poll();
        server.settle();
        // Asks for the variable once more, so that `list` holds what the room has now and not what
        // came at the join.
        client.getGameVars(samples::GAME, "facesnaphighscores");
        server.settle();
        std::vector<int> scores;
        for (const FacesnapHighScore& entry : list)
            scores.push_back(entry.score());
        return scores;
    }

    // The store in which the client keeps requests that wait for a login, as text under
    // "authrequests". The tests open it to damage or check that text.
    services::Store& requestStore() { return rig.services.storage->open("zt_api_cachedreqs"); }

    // The order of these members matters: `rig` needs the server's address, and `rig` with its
    // stores is there before `client` and goes after it.
    TestServer& server;
    drive::Rig rig;
    APIManager client;
    std::vector<FacesnapHighScore> list;
    std::optional<FacesnapHighScore> ownEntry;
};

// One server and one folder last for the whole test, so Devices made one after the other meet the
// same accounts and stores.
class RealServer : public testing::Test {
protected:
    TestServer server;
    drive::TemporaryFolder stores;
};

TEST_F(RealServer, APhotoScoreComesBackByteForByte) {
    display::Bitmap photo = samples::photo();
    // Four different values in one pixel would show a byte that was swapped or changed on the way.
    photo.at(5, 5) = {200, 100, 50, 3};
    {
        Device poster(server, stores);
        poster.client.userAgreedToTerms();
        // There is no account yet, so the score waits and goes out once the signup below has
        // logged the player in.
        poster.client.submitScore("game", 1234, &photo);
        poster.client.signup("barista", "espresso1", "barista@example.com");
        server.settle();
        EXPECT_EQ(poster.ownEntry.value().rank(), 1);
        EXPECT_EQ(poster.list.at(0).ID(), poster.ownEntry->ID());
        EXPECT_EQ(Assets::getFacesnapBitmapData("facesnapimage-" + poster.ownEntry->ID()), photo);
    }
    server.stop();
    server.start();

    Device reader(server, stores);
    EXPECT_TRUE(reader.client.isConnecting()) << "the terms were agreed in the last run";
    reader.logIn();
    EXPECT_THAT(reader.listedScores(), ElementsAre(1234));
    EXPECT_TRUE(reader.list[0].hasImage);
    const std::string name = "facesnapimage-" + reader.list[0].ID();
    // Puts a picture of one pixel in place of the kept photo, so the match at the end shows that
    // the photo came from the server.
    Assets::addFacesnap(name, base::Bytes(4), {1, 1});
    reader.client.requestPictures("game", {reader.list[0].ID()});
    server.settle();
    EXPECT_EQ(Assets::getFacesnapBitmapData(name), photo);
}

TEST_F(RealServer, AScoreMadeOfflineSurvivesTwoRestartsAndArrivesOnce) {
    const display::Bitmap photo = samples::photo();
    // The account is made while the server still runs, and the score is submitted after it has
    // stopped.
    server.addUser("barista", "espresso1");
    server.stop();
    {
        Device offline(server, stores);
        offline.client.userAgreedToTerms();
        offline.client.submitScore("game", 700, &photo);
        server.settle();
        offline.client.submitScore("game", 300, nullptr);
        // The same score twice is two requests, and both must arrive. Treating equal requests as
        // duplicates would lose one.
        offline.client.submitScore("game", 300, nullptr);
    }
    server.start();
    {
        // The scores are read back, the connection comes and goes, and the player quits without logging in.
        Device guest(server, stores);
        // A guest's session must not send the stored scores, so the list stays empty although the
        // connection works.
        EXPECT_THAT(guest.listedScores(), IsEmpty());
        server.stop();
        server.settle();
        guest.client.connect();
        server.settle();
        server.start();
        guest.client.connect();
        server.settle();
    }
    {
        Device user(server, stores);
        server.settle();
        // One more loss between reading the scores back and the login, which must neither drop nor
        // double them.
        server.stop();
        server.start();
        server.settle();
        user.logIn();
        EXPECT_THAT(user.listedScores(), ElementsAre(700, 300, 300));
        EXPECT_EQ(Assets::getFacesnapBitmapData("facesnapimage-" + user.list[0].ID()), photo);
    }
    Device later(server, stores);
    later.logIn();
    EXPECT_THAT(later.listedScores(), ElementsAre(700, 300, 300));
    // Nothing is left waiting, so a further run has nothing to send a second time.
    EXPECT_EQ(later.requestStore().getText("authrequests"), "");
}

TEST_F(RealServer, ADamagedStoredRequestIsSkipped) {
    server.addUser("barista", "espresso1");
    server.stop();
    Device device(server, stores);
    device.client.userAgreedToTerms();
    device.client.submitScore("game", 100, nullptr);
    server.settle();
    const std::string good = device.requestStore().getText("authrequests").value();
    // The intact request now stands between unreadable text, an empty line and the first 40
    // characters of a second copy. Reading must go on past the bad parts.
    device.requestStore().setText("authrequests", "?!\n\nAAAA\n" + good + good.substr(0, 40));
    device.client.submitScore("game", 200, nullptr);

    server.start();
    device.logIn();
    // The list runs from the highest score down, though 100 was made first. It holds 100 once, so
    // the cut copy did not count as a request.
    EXPECT_THAT(device.listedScores(), ElementsAre(200, 100));
}

TEST_F(RealServer, EachRunsEventsAreAVisitOfTheirOwn) {
    // One call is one run: a new Rig and Tracker on the same folder, with two events cached.
    // Without `takesThem` the events stay in the store for the next run.
    const auto batchesOfARun = [this](bool takesThem) {
        const drive::Rig rig({.dataFolder = stores.path()});
        Tracker tracker;
        tracker.cacheTrackingEvent(tracker.makeEvent(68, -1, ""));
        tracker.cacheTrackingEvent(tracker.makeEvent(75, -1, ""));
        std::vector<bool> isCurrent;
        for (const net::ServerObject& batch : takesThem ? tracker.takeBatches() : std::vector<net::ServerObject>()) {
            EXPECT_EQ(batch.objectsIn("Array").size(), 2U);
            isCurrent.push_back(batch.get<bool>("IsCurrentVisit").value());
        }
        return isCurrent;
    };
    batchesOfARun(false);
    // The second run finds the first run's batch and its own, the older first, and only its own is
    // marked as current. Taking the batches removes them, so the third run sees just its own.
    EXPECT_THAT(batchesOfARun(true), ElementsAre(false, true));
    EXPECT_THAT(batchesOfARun(true), ElementsAre(true));
}

} // namespace
} // namespace api
