#pragma once

#include "platform/desktop/InputFeed.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Runtime.h"
#include "platform/desktop/Window.h"

#include <chrono>

namespace desktop {

/// Runs the application in a window, in real time. Make the host, then the application, then call run().
class Host {
public:
    Host(const std::string& title, const Options& options, Window::Mode mode);

    Window& window() { return _window; }

    /// Returns when the window is closed.
    void run();
    /// One pass of run(): draws what has changed, sleeps until there is something to do, and does it.
    /// False once the window has been closed.
    bool runOnce();

private:
    using RealClock = std::chrono::steady_clock;

    void drawIfChanged();
    std::chrono::microseconds timeToSleep(bool isPreloading) const;
    void advanceToNow();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int what);

    Window _window;
    Renderer _renderer{_window};
    Runtime _runtime;
    InputFeed _input{_window, _runtime.display};
    RealClock::time_point _advancedTo = RealClock::now();
    RealClock::time_point _drawnAt;
    bool _mustDraw = true;
    bool _isBlank = true;
    bool _rests = false;
    bool _open = true;
};

} // namespace desktop
