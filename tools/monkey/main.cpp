/*
 * Command line program that plays the requested hours as separate careers, one seed and one
 * subprocess for each hour or part of one. Each child sends back its Tally as output; the parent
 * adds these up and prints the visits to each place. The exit code tells whether every seed came
 * through.
 */
#include "platform/base/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "tools/monkey/Career.h"
#include "tools/rig/Subprocess.h"

#include <fmt/core.h>

#include <cmath>
#include <thread>

namespace {

using monkey::Tally;

constexpr double MOST_HOURS = 1e6;

struct Request {
    std::uint64_t firstSeed = 1;
    double hours = 1;
    // hardware_concurrency() may return 0 when the number is unknown, but at least one job is
    // needed.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
};

void printTally(const Tally& tally) {
    fmt::print("{:.2f} hours, {} starts, {} server stops, {} resting boards checked\n", tally.hours(), tally.starts,
               tally.serverStops, tally.boardsChecked);
}

/// An hour for each seed. False when any has failed.
bool soak(const Request& request) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // upper bound keeps the conversion to std::size_t below in range.
    if (!(request.hours > 0 && request.hours <= MOST_HOURS) || request.jobs == 0)
        throw base::InputError("--hours and --jobs must be numbers above 0");
    // For 2.5 hours there are 3 seeds, which get 1, 1 and 0.5 hours.
    const auto hoursOf = [&](std::size_t index) { return std::min(request.hours - static_cast<double>(index), 1.0); };

    Tally total;
    int failures = 0;
    drive::forEachInSubprocess(
        static_cast<std::size_t>(std::ceil(request.hours)), request.jobs,
        [&](std::size_t index) {
            return drive::toOutput(monkey::playCareer(request.firstSeed + index, hoursOf(index)));
        },
        [&](std::size_t index, const std::optional<std::string>& output) {
            // This runs in the parent, in the order of the seeds, so the total needs no lock.
            const std::uint64_t seed = request.firstSeed + index;
            fmt::print("seed {}: ", seed);
            if (output) {
                const auto tally = drive::fromOutput<Tally>(*output);
                total += tally;
                printTally(tally);
            } else {
                ++failures;
                // Given as the first seed with at most one hour, the same seed gets index 0 and
                // the same length again.
                fmt::print("FAILED. To repeat it: perkwell-monkey --seed {} --hours {} --trace\n", seed,
                           hoursOf(index));
            }
            // Shows each result at once, even where output to a file or pipe is buffered.
            std::fflush(stdout);
        });

    fmt::print("\n");
    // Starts at 1 to leave out Place::Nowhere.
    for (std::size_t place = 1; place < total.visits.size(); ++place)
        fmt::print("{:>16} {:>7}\n", monkey::PLACE_NAMES[place], total.visits[place]);
    fmt::print("\n{} seeds failed. The others: ", failures);
    printTally(total);
    return failures == 0;
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    base::CommandLine commandLine("perkwell-monkey",
                                  "Uses Perkwell at random, checks that it holds, and counts the screens that it saw.");
    commandLine.option("--seed", "N", "The seed of the first hour; the others count up (1)", request.firstSeed);
    commandLine.option("--hours", "H", "The game time, as in 0.5 or 100 (1)",
                       [&](const std::string& text) { request.hours = base::textToNumber(text); });
    commandLine.option("--jobs", "N", "The hours to play at a time (one for each core)", request.jobs);
    commandLine.flag("--trace", "Write what the monkey does, and the trace log, to standard error",
                     [] { base::setTraceSink(base::writeToStandardError); });
    return commandLine.run(argc, argv, [&] { return soak(request) ? EXIT_SUCCESS : EXIT_FAILURE; });
}
