#pragma once

#include "tools/drive/Harness.h"

#include <gmock/gmock.h>

namespace game {

/// The application on its home screen: everything is loaded, and a widget can be tried out by itself on top of it.
class StartedGame : public testing::Test {
protected:
    void SetUp() override {
        app.wait(200);
        ASSERT_TRUE(app.shows("start_screen_logo"));
    }

    template <typename Widget, typename... Arguments>
    Widget& put(Arguments&&... arguments) {
        return *app.display.nativeLayer().add<Widget>(std::forward<Arguments>(arguments)...);
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            app.advance(app.display.microsToNextFrame());
    }

    drive::Harness app;
    base::Owner listeners;
};

} // namespace game
