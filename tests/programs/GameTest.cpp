/*
 * Starts the real game as a child process and judges it by its exit code and the lines it prints.
 * The fixture sets up the environment that the children inherit, with a temporary folder in place
 * of the user's own and no display; a test that needs the game to run then adds a video driver or
 * an X server. Tests of refusals expect one line that names the cause. The mouse test first plays
 * the start in a harness within the test to learn where to click, then drives the real window with
 * xdotool.
 */
#include "platform/base/Files.h"
#include "tools/autoplay/Player.h"
#include "tools/drive/Harness.h"
#include "tools/rig/Subprocess.h"
#include "tools/rig/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using drive::Subprocess;
using testing::HasSubstr;

class Game : public testing::Test {
protected:
    Game() {
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
        // A display inherited from the desktop would let the game start where a test expects "no
        // display".
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
    }

    /// Returns the installed program.
    fs::path install() {
        Subprocess installer(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", prefix});
        EXPECT_EQ(installer.wait(), 0) << installer.output();
        // The constructor took the display away, so the installed game needs a driver that does
        // without one. The variable is set only after the installation has been waited for.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return prefix / "bin" / "perkwell";
    }

    /// Returns the exit code.
    static int expectRefusal(const std::string& program, const std::vector<std::string>& options,
                             const std::string& naming) {
        Subprocess game(program, options);
        const int code = game.wait();
        EXPECT_GT(code, 0);
        // The pattern must match the whole output, so a second line of any kind fails the test.
        EXPECT_THAT(game.output(), testing::MatchesRegex("perkwell: [^\n]*\n"));
        EXPECT_THAT(game.output(), HasSubstr(naming));
        return code;
    }

    static void expectCleanQuit(Subprocess& game) {
        // Exit code 0 shows that the game handled the signal and ended by itself; a process killed
        // by SIGTERM has no such code.
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.output();
    }

    drive::TemporaryFolder folder;
    // Built from the folder, so it must be declared after it: members are initialised in the order
    // of declaration.
    fs::path prefix = folder.path() / "prefix";
};

TEST_F(Game, ABadOptionOrNoDisplayGivesOneLine) {
    expectRefusal("perkwell", {"--decaf"}, "--decaf");
    expectRefusal("perkwell", {"--screen", "huge"}, "huge");
    expectRefusal("perkwell", {"--server", "host:port"}, "--server");
    EXPECT_EQ(expectRefusal("perkwell", {"--data", ""}, "--data: the path is empty"), 2);
    expectRefusal("perkwell", {}, "no display");
}

TEST_F(Game, ItRunsFromItsPrefixEvenWithoutADataFolder) {
    const fs::path program = install();
    EXPECT_THAT(base::readFile(prefix / "share/applications/perkwell.desktop"), HasSubstr(program.string()));

    // Nothing can create a folder under /proc, not even root, so the game has to run without
    // saving.
    Subprocess game(program, {"--verbose", "--data", "/proc/no/such/folder"});
    game.readUntil("progress will not be saved");
    game.readUntil("LOAD SCREEN: Home");
    expectCleanQuit(game);
}

TEST_F(Game, AMissingOrBrokenFileIsNamedInOneLine) {
    const fs::path program = install();
    for (const fs::path name :
         {"levels.json", "atf/board.png", "atf/board.xml", "embedded/fonts/ArchD24Bold.fnt", "sfx/BassWalker_02.mp3"}) {
        const fs::path file = prefix / "share/perkwell" / name;
        const std::string content = base::readFile(file);
        // Keeps the first 100 bytes, so the file exists but ends too early.
        base::writeFile(file, content.substr(0, 100));
        expectRefusal(program, {}, name);
        if (name.extension() != ".xml") {
            fs::remove(file);
            expectRefusal(program, {}, name);
        }
        // Each round must leave the installation whole, or the next would be refused over this
        // file instead of its own.
        base::writeFile(file, content);
    }
}

/// Where the things of the first level lie in the window, in pixels; the board's pieces differ with the seed.
struct Places {
    display::Point start;
    display::Point resume;
    display::Point firstCell;
    double cellSize;
};

// Takes the game in the harness as far as the board and measures there. Bounds are in points while
// the mouse works in pixels, so positions are scaled by the pixels per point of each axis.
Places findPlaces() {
    drive::Harness app;
    const auto centerOf = [&](std::string_view caption) {
        EXPECT_TRUE(app.waitFor(caption));
        return app.find(caption).value().bounds.center();
    };
    const display::Point start = centerOf("Button_Start");
    app.tap(start);
    const display::Point resume = centerOf("Button_Resume");
    const bot::BoardView board = bot::lookAtBoard(app).value();
    const display::Matrix toPixels{.a = app.display.pixelsPerPoint().x, .d = app.display.pixelsPerPoint().y};
    return {toPixels.apply(start), toPixels.apply(resume), toPixels.apply(board.centerOf({0, 0})),
            board.cellSize * toPixels.a};
}

void drag(display::Point from, display::Point to) {
    // Cuts off the fraction, so 412.9 becomes "412".
    const auto text = [](double pixels) { return std::to_string(static_cast<int>(pixels)); };
    Subprocess("/usr/bin/xdotool", {"mousemove", text(from.x), text(from.y), "mousedown", "1", "mousemove", text(to.x),
                                    text(to.y), "mouseup", "1"})
        .wait();
}

TEST_F(Game, AMouseScoresAMoveInTheRealWindow) {
    const Places places = findPlaces();
    Subprocess screen("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    std::string number;
    // Xvfb writes the number of the display it chose to descriptor 1, its standard output. Lines
    // that are not all digits are passed over; if the output ends first, value() throws.
    while (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        number = screen.readLine().value();
    setenv("DISPLAY", (':' + number).c_str(), 1);

    Subprocess game("perkwell", {"--verbose"});
    game.readUntil("at rest");
    // A drag that ends where it began is a click.
    drag(places.start, places.start);
    game.readUntil("LOAD SCREEN: instructions");
    drag(places.resume, places.resume);
    game.readUntil("RESUME");
    {
        // The test cannot see the pieces, so it swaps at random until one swap makes a run.
        const Subprocess player([&]() -> std::string {
            // The loop has no end, so the player lives until the block closes, after points have
            // been recorded. Columns and rows are drawn from 0 to 5 and the partner is one cell to
            // the right or below, so no swap reaches past index 6.
            for (base::RandomSequence random(1);;) {
                const display::Point from = places.firstCell + display::Point{random.below(6) * places.cellSize,
                                                                              random.below(6) * places.cellSize};
                drag(from, from + (random.below(2) == 0 ? display::Point{places.cellSize, 0}
                                                        : display::Point{0, places.cellSize}));
            }
        });
        game.readUntil("RECORD POINTS");
    }
    expectCleanQuit(game);
    screen.signal(SIGTERM);
    screen.wait();
}

} // namespace
