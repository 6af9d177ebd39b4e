/*
 * Starts the desktop program. Defaults are collected first, the command line then overwrites them
 * through references, and the body passed to run() builds the host, the application and the main
 * loop from the result.
 */
#include "BuildSettings.h"
#include "PerkwellMobile.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/UserFolders.h"
#include "platform/desktop/Host.h"
#include "platform/display/Png.h"

#include <random>

namespace {

using desktop::Window;

desktop::Options defaultOptions() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The seed differs from run to run, and the start date is in milliseconds since the epoch.
    return {.seed = std::random_device()(),
            .startDate = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count(),
            .dataFolder = base::userDataFolder("perkwell"),
            .server = net::Address{settings::SERVER_HOST, settings::SERVER_PORT},
            .picturesFolder = base::userPicturesFolder()};
}

} // namespace

int main(int argc, char** argv) {
    desktop::Options options = defaultOptions();
    Window::Mode mode = Window::Mode::Windowed;

    base::CommandLine commandLine("perkwell", "Match the coffee things, clear the board, keep Dravin's cup full.");
    commandLine.option("--screen", "WxH", "The window's size (1280x720)",
                       [&](const std::string& text) { options.screen = desktop::parseScreenSize(text); });
    commandLine.flag("--fullscreen", "Take the whole screen", [&] { mode = Window::Mode::Fullscreen; });
    commandLine.option("--data", "DIR", "Where progress is kept (" + options.dataFolder.string() + ")",
                       options.dataFolder);
    // The help text is put together here, before parsing, so it shows the default server. That
    // relies on defaultOptions() having set one, since it is dereferenced.
    commandLine.option(
        "--server", "HOST[:PORT]", "The high-score server (" + options.server->text() + ")",
        [&](const std::string& text) { options.server = net::parseAddress(text, settings::SERVER_PORT); });
    commandLine.flag("--verbose", "Write the trace log to standard error",
                     [] { base::setTraceSink(base::writeToStandardError); });

    // Captures by reference, so it sees the options as parsed. The host is declared before the
    // application and so outlives it, and the application stays alive until host.run() returns.
    return commandLine.run(argc, argv, [&] {
        desktop::Host host("Perkwell", options, mode);
        host.window().setIcon(display::loadPng(base::assetDirectory() / "embedded" / "icon-256.png"));
        const game::PerkwellMobile application;
        host.run();
        return EXIT_SUCCESS;
    });
}
