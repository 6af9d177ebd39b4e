#pragma once

#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/desktop/BrowserSharing.h"
#include "platform/desktop/Options.h"
#include "platform/display/Display.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"

namespace desktop {

/// Everything that the application finds in place when it starts, with or without a window.
/// The services that need a desktop session (system, browser, rating) are left to whoever has one, and so is the
/// notice in which sharing tells the player of a failed tweet.
class Runtime {
public:
    Runtime(const Options& options, audio::Output output, BrowserSharing::Notice notice = {});

    /// Lets that much time pass, and hears what the server has to say.
    void advance(std::int64_t micros);

    base::Clock clock;
    base::Random random;
    audio::Mixer mixer;
    net::Network network;
    services::Services services;
    display::Display display;
};

} // namespace desktop
