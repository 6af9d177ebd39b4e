/*
 * Plays one long career as a chain of lives, each a start of the application in a subprocess.
 * playCareer() draws the length and seed of a life, and live() sets up server and application,
 * lets a Monkey play and returns the updated Legacy. What lies in files passes through the home
 * folder instead, where the server's data is kept as a copy between lives.
 */
#include "tools/monkey/Career.h"

#include "game/LevelFile.h"
#include "platform/base/Log.h"
#include "tests/testserver/Samples.h"
#include "tools/drive/Harness.h"
#include "tools/rig/Subprocess.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

constexpr int FRAMES_PER_HOUR = 3600 * display::Display::FRAMES_PER_SECOND;
// Thirty seconds, twenty minutes and an hour. The hour is listed twice, so it is drawn half of the
// time.
constexpr auto LONGEST_LIVES =
    std::to_array<int>({FRAMES_PER_HOUR / 120, FRAMES_PER_HOUR / 3, FRAMES_PER_HOUR, FRAMES_PER_HOUR});
constexpr auto SCREENS =
    std::to_array<display::Size>({{1280, 720}, {720, 480}, {1024, 768}, {1024, 600}, {1920, 1080}, {640, 1136}});
constexpr int REGULAR_SCORES = 12;

/// What one start of the application hands on to the next.
struct Legacy {
    // This comes back from a subprocess, so it has to hold plain values: a pointer would mean
    // nothing in the parent.
    Tally tally;
    std::size_t savedGame = 0;
    std::int64_t date = 1'700'000'000'000;
};

// Clears the target first, so that files gone from the source do not linger there. A missing
// source throws, but only after the target has been removed.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

void fillServer(testserver::TestServer& server) {
    const display::Bitmap photo = testserver::samples::photo();
    server.addUser(REGULAR, PASSWORD);
    // Scores double from 1 to 2048. Counts 0, 4 and 8 go without a photo, the other nine have one.
    for (int count = 0; count < REGULAR_SCORES; ++count)
        server.addScore(REGULAR, 1 << count, count % 4 == 0 ? nullptr : &photo);
}

/// Somewhere on the way, or at the very end: its own play would seldom get that far.
int chooseLevelsWon(base::RandomSequence& chance) {
    const auto levels = game::loadLevelDataJSON(base::readFile(base::assetDirectory() / "levels.json"));
    const int count = static_cast<int>(levels.size());
    // Half of the time anything from 1 to count, otherwise one of the last three values: with 40
    // levels, 38 to 40.
    return count - chance.below(chance.below(2) == 0 ? count : 3);
}

Legacy live(Legacy legacy, const fs::path& home, std::uint64_t seed, std::int64_t frames) {
    // Inverted, so that these choices do not run in step with the application, which gets the seed
    // itself, or the monkey, which gets seed + 1.
    base::RandomSequence chance(~seed);
    const bool isFirst = legacy.tally.starts == 0;
    testserver::TestServer server;
    // The server's files are replaced while it is stopped, and it runs again before the
    // application asks for its address.
    server.stop();
    isFirst ? fillServer(server) : copyFolder(home / "server", server.dataFolder());
    server.start();

    auto app = std::make_unique<drive::Harness>(drive::Options{
        .screen = SCREENS[chance.below(std::ssize(SCREENS))],
        .seed = seed,
        .startDate = legacy.date,
        .dataFolder = home,
        .server = server.address(),
        .cameraPicture = chance.below(4) > 0 ? base::assetDirectory() / "embedded" / "icon-256.png" : "",
    });
    app->browser->accepts = chance.below(3) > 0;
    Progress progress(*app->services.storage);
    // This has to come before grant() and the play, both of which may change the saved game.
    if (!isFirst && progress.fingerprint() != legacy.savedGame)
        throw std::runtime_error("the saved game is not as the last start left it");
    if (chance.below(2) == 0)
        progress.grant(chooseLevelsWon(chance));

    legacy.tally += Monkey(*app, server, progress, seed + 1).run(frames);
    legacy.savedGame = progress.fingerprint();
    legacy.date = app->clock.date();
    server.stop();
    copyFolder(server.dataFolder(), home / "server");
    // Half of the time the process ends as in a power cut, without the application's closing down.
    if (chance.below(2) == 0)
        std::ignore = app.release();
    return legacy;
}

} // namespace

Tally playCareer(std::uint64_t seed, double hours) {
    const drive::TemporaryFolder home;
    base::RandomSequence chance(seed);
    Legacy legacy;
    const auto frames = static_cast<std::int64_t>(hours * FRAMES_PER_HOUR);
    while (legacy.tally.frames < frames) {
        const int longest = LONGEST_LIVES[chance.below(std::ssize(LONGEST_LIVES))];
        // At least one frame, so the loop makes headway, and no more than what is left of the
        // career.
        const auto length = std::min<std::int64_t>(1 + chance.below(longest), frames - legacy.tally.frames);
        // Drawn in the parent, so the career's seed alone settles the seeds of its lives.
        const std::uint64_t lifeSeed = chance.below(std::numeric_limits<int>::max());
        base::trace("[monkey] start ", legacy.tally.starts + 1);
        legacy = drive::inSubprocess([&] { return live(legacy, home.path(), lifeSeed, length); });
    }
    return legacy.tally;
}

} // namespace monkey
