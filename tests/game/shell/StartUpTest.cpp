#include "platform/base/Log.h"
#include "tools/drive/Harness.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// A screen of 960 by 540 makes a stage of 853 by 480, on which the centred area starts halfway into a point.
TEST(StartUp, TheGameAreaAndItsBackdropAreCentredAndTheirPlacesLogged) {
    std::vector<std::string> log;
    base::setTraceSink([&log](std::string_view line) {
        if (line.starts_with("realignViewPort") || line.starts_with("GAMEAREA"))
            log.emplace_back(line);
    });
    drive::Harness app({.screen = {960, 540}});
    app.wait(200);
    base::setTraceSink({});

    EXPECT_THAT(log, ElementsAre("realignViewPort()", "GAMEAREA.x=76.5, GAMEAREA.y=0, _bg.x=-85.5, _bg.y=-80"));
}

} // namespace
} // namespace game
