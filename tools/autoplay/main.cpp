/*
 * The command line tool that plays many games on the chosen levels and reports on each level.
 * main() fills a Request from the options, and autoplay() checks it, starts the runner, lines up
 * the trials, and cuts the outcomes back into levels for the report. That cutting relies on the
 * trials being grouped by level and on the outcomes coming back in the same order. The table goes
 * to standard output and the progress to standard error, so the table can be redirected by itself.
 */
#include "platform/base/CommandLine.h"
#include "platform/base/Files.h"
#include "tools/autoplay/Report.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <thread>

namespace {

// The defaults are repeated by hand in the help texts in main(); change both together.
struct Request {
    std::filesystem::path levelFile;
    std::filesystem::path plotFile;
    std::string only;
    unsigned games = 100;
    std::uint64_t firstSeed = 1;
    unsigned thinkMillis = 2500;
    // hardware_concurrency() may return 0 when the number of cores is unknown.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
};

/// The indexes of level numbers like "3,10-14"; all of them for an empty list.
std::vector<int> chooseLevels(const std::string& list, int levelCount) {
    // Order and repeats are kept: "3,3" plays level 3 twice, with the same seeds, and reports it
    // twice.
    std::vector<int> indexes;
    std::istringstream items(list.empty() ? fmt::format("1-{}", levelCount) : list);
    for (std::string item; std::getline(items, item, ',');) {
        std::istringstream range(item);
        int first = 0;
        range >> first;
        int last = first;
        // "3" is at its end after the first number, so it is a range of one. Any character but a
        // dash sets `last` to 0, which the check below turns away, as it does "10-" for its
        // missing number and "3-5x" for what is left over.
        if (!range.eof() && range.get() == '-')
            range >> last;
        else if (!range.eof())
            last = 0;
        if (range.fail() || !range.eof() || first < 1 || last < first || last > levelCount)
            throw base::InputError(fmt::format("--only: \"{}\" names no levels from 1 to {}", item, levelCount));
        for (int number = first; number <= last; ++number)
            indexes.push_back(number - 1);
    }
    return indexes;
}

/// One line that rewrites itself on a terminal; a log gets a line for every tenth.
void showProgress(std::size_t over, std::size_t all) {
    const bool isTerminal = isatty(STDERR_FILENO) != 0;
    // For a log, a line is due when the count enters another tenth: of 250 games, at 25, 50, 75
    // and so on. `over` must be at least 1, as over - 1 is unsigned.
    if (isTerminal || over * 10 / all > (over - 1) * 10 / all)
        fmt::print(stderr, "{} of {} games played{}", over, all, isTerminal && over < all ? '\r' : '\n');
}

void autoplay(const Request& request) {
    // Checked before the costly start. play() divides by the jobs, and summarize() needs at least
    // one outcome.
    if (request.games == 0 || request.jobs == 0)
        throw base::InputError("--games and --jobs must be at least 1");
    bot::TrialRunner runner(request.levelFile);
    const std::vector<int> levels = chooseLevels(request.only, runner.levelCount());

    std::vector<bot::Trial> trials;
    // Each level gets the same row of seeds, so a level's games do not depend on which others are
    // chosen.
    for (const int index : levels)
        for (unsigned game = 0; game < request.games; ++game)
            trials.push_back({index, request.firstSeed + game});
    const std::vector<bot::Outcome> outcomes = runner.play(
        trials, request.thinkMillis, request.jobs, [&](std::size_t over) { showProgress(over, trials.size()); });

    std::vector<bot::LevelReport> reports;
    // With 100 games a level, the third level chosen owns the outcomes 200 to 299.
    for (std::size_t i = 0; i < levels.size(); ++i)
        reports.push_back(bot::summarize(levels[i], std::span(outcomes).subspan(i * request.games, request.games)));
    // Printed before the plot is written, so a plot file that cannot be written does not cost the
    // table.
    fmt::print("{}", bot::formatTable(reports));
    if (!request.plotFile.empty()) {
        const std::string title = fmt::format("The bot on each level: {} games, {} s of thought a move, no powerups",
                                              request.games, request.thinkMillis / 1000.0);
        base::writeFile(request.plotFile, bot::formatPlot(reports, title));
    }
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    base::CommandLine commandLine("perkwell-autoplay",
                                  "Has a bot play Perkwell's levels by touch, and reports how it fared on each.");
    commandLine.option("--levels", "FILE", "The level file (the shipped one)", request.levelFile);
    // Kept as text here, since the level count that bounds it is known once the runner has
    // started.
    commandLine.option("--only", "LIST", "The levels to play, as in 3,10-14 (all)",
                       [&](const std::string& text) { request.only = text; });
    commandLine.option("--games", "N", "The games to play of each level (100)", request.games);
    commandLine.option("--seed", "N", "The seed of each level's first game; the others count up (1)",
                       request.firstSeed);
    commandLine.option("--think", "MS", "The bot's pause before each move (2500)", request.thinkMillis);
    commandLine.option("--jobs", "N", "The games to play at a time (one for each core)", request.jobs);
    commandLine.option("--plot", "SVG", "Also write the table as a plot", request.plotFile);
    return commandLine.run(argc, argv, [&] {
        autoplay(request);
        return EXIT_SUCCESS;
    });
}
