/*
 * Draws the sheet plans one after another with a single rig, saves each as a PNG file and prints
 * its path. The options are written into local variables, which the body handed to run() then
 * reads.
 */
#include "api/ZantoroAPI.h"
#include "api/theme/ZantoroTheme.h"
#include "platform/base/CommandLine.h"
#include "platform/display/Png.h"
#include "tools/gallery/Sheet.h"

#include <iostream>

int main(int argc, char** argv) {
    std::filesystem::path folder = "build/gallery";
    drive::Options options{.screen = {1600, 1000}};
    api::ZantoroAPI::Settings settings;
    base::CommandLine commandLine("perkwell-gallery", "Draws every control of the online layer in every style.");
    commandLine.option("--out", "DIR", "Where the sheets go (build/gallery)", folder);
    commandLine.option("--screen", "WxH", "A sheet's size in pixels (1600x1000)",
                       [&](const std::string& text) { options.screen = desktop::parseScreenSize(text); });
    commandLine.flag("--hd", "Use the double-size art names", [&] { settings.useHD = true; });

    return commandLine.run(argc, argv, [&] {
        drive::Rig rig(options);
        api::ZantoroAPI::init(settings);
        // Not named again, but it has to live until the loop is over, because drawSheet() needs a
        // theme.
        const api::ZantoroTheme theme;
        // A folder that cannot be made is reported by the first sheet that cannot be written.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        for (const gallery::SheetPlan& plan : gallery::sheetPlans()) {
            // The plan's name decides the file: "buttons" goes to build/gallery/buttons.png by
            // default.
            const std::filesystem::path file = folder / (std::string(plan.name) + ".png");
            display::savePng(gallery::drawSheet(rig, plan), file);
            std::cout << file.string() << '\n';
        }
        return EXIT_SUCCESS;
    });
}
