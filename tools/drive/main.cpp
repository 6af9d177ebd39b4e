#include "BuildSettings.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Log.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Harness.h"
#include "tools/rig/TemporaryFolder.h"

#include <iostream>

namespace {

void answerCommands(drive::Harness& harness) {
    try {
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive::runCommand(harness, line) << std::endl;
    } catch (const base::InputError& error) {
        std::cout << drive::failureAnswer(error.what()) << std::endl;
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    drive::Options options;
    base::CommandLine commandLine("perkwell-drive", "Runs Perkwell without a window, on a virtual clock. It reads one "
                                                    "command a line and answers each with one line of JSON.");
    commandLine.option("--seed", "N", "The seed of the game's chance (1)", options.seed);
    commandLine.option("--data", "DIR", "The data folder (a temporary one)", options.dataFolder);
    commandLine.option("--screen", "WxH", "The screen's size in pixels (1280x720)",
                       [&](const std::string& text) { options.screen = desktop::parseScreenSize(text); });
    commandLine.option("--levels", "FILE", "The level file (the shipped one)", options.levelFile);
    commandLine.option(
        "--server", "HOST:PORT", "The game server (none); waiting then takes real time",
        [&](const std::string& text) { options.server = net::parseAddress(text, settings::SERVER_PORT); });
    commandLine.option("--camera", "PNG", "The picture that the camera sees (no camera)", options.cameraPicture);
    commandLine.flag("--verbose", "Write the trace log to standard error",
                     [] { base::setTraceSink(base::writeToStandardError); });

    return commandLine.run(argc, argv, [&] {
        std::optional<drive::TemporaryFolder> temporary;
        if (options.dataFolder.empty())
            options.dataFolder = temporary.emplace().path();
        drive::Harness harness(options);
        answerCommands(harness);
        return EXIT_SUCCESS;
    });
}
