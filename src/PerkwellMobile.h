#pragma once

#include "platform/base/Owner.h"
#include "platform/display/AssetManager.h"

#include <memory>

namespace display {
class Image;
}

namespace game {

/// The application. The host first makes the clock, the source of chance, the mixer, the services and the display;
/// from then on everything happens in the display's steps. A missing or broken asset throws base::InputError, from
/// here or out of one of those steps.
class PerkwellMobile : public base::Owner {
public:
    PerkwellMobile();

private:
    void showSplash();
    void handleReady();

    display::AssetManager _assets;
    /// Null once the game is ready.
    std::shared_ptr<display::Image> _splash;
};

} // namespace game
