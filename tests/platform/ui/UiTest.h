#pragma once

#include "platform/ui/core/Control.h"
#include "platform/ui/text/Font.h"
#include "tools/rig/Rig.h"

#include <gmock/gmock.h>

/// A stage of 800 by 480 with two fonts and no theme.
class UiTest : public testing::Test {
protected:
    UiTest() {
        const std::filesystem::path fonts = base::assetDirectory() / "embedded/api/fonts";
        ui::registerFont("sans", fonts / "PerkwellSans-Regular.ttf");
        ui::registerFont("serif", fonts / "texgyrepagella-regular.otf");
        rig.display.setRoot(root);
    }

    /// Counts the events of a type from now on.
    std::shared_ptr<int> count(display::EventDispatcher& sender, std::string_view type) {
        auto counter = std::make_shared<int>();
        sender.addEventListener(type, root.get(), [counter] { ++*counter; });
        return counter;
    }

    drive::Rig rig{{.screen = {800, 480}}};
    std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
};

namespace display {
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}
} // namespace display
