#pragma once

#include "platform/desktop/Runtime.h"
#include "platform/display/SceneListing.h"
#include "tools/rig/ScriptedServices.h"

namespace desktop {
class Renderer;
class Window;
} // namespace desktop

namespace drive {

using desktop::Options;

/// The platform without a window, on a hand-driven clock: for trying out anything that stands on it.
/// Positions are stage points. Only one may exist at a time.
class Rig : public desktop::Runtime {
public:
    explicit Rig(const Options& options = {});
    virtual ~Rig();

    /// Runs for that long, a frame's time at a step.
    void wait(double millis);
    /// Runs until the condition holds, which is asked before each step. False when the time is up first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double atMostMillis = 10'000);
    /// Called before each step: the place to run a server beside the application.
    std::function<void()> onStep;

    void down(display::Point at, int finger = 0) { display.touch(finger, display::TouchPhase::Began, at); }
    void move(display::Point to, int finger = 0) { display.touch(finger, display::TouchPhase::Moved, to); }
    void up(display::Point at, int finger = 0) { display.touch(finger, display::TouchPhase::Ended, at); }
    void tap(display::Point at);
    /// Taps the middle of what find() finds. Throws std::runtime_error when nothing shows under that caption.
    void tap(std::string_view caption);
    void type(std::string text) { display.typeText(std::move(text)); }

    std::vector<display::SceneItem> scene();
    /// The topmost image of that texture name, or the topmost text that reads so.
    std::optional<display::SceneItem> find(std::string_view caption);
    bool shows(std::string_view caption) { return find(caption).has_value(); }
    [[nodiscard]] bool waitFor(std::string_view caption, double atMostMillis = 10'000);

    /// The keys of the sounds started since the last asking.
    std::vector<std::string> takeSounds() { return std::exchange(_sounds, {}); }

    /// The screen as the real renderer draws it. The first call opens an offscreen window.
    display::Bitmap screenshot();
    void shot(const std::filesystem::path& png);
    desktop::Renderer& renderer();

    const std::shared_ptr<ScriptedBrowser> browser = std::make_shared<ScriptedBrowser>();
    /// What a desktop's message box would have shown, each as its title, ": " and its text.
    std::vector<std::string> notices;

protected:
    virtual void step(std::int64_t micros);

private:
    std::vector<std::string> _sounds;
    std::unique_ptr<desktop::Window> _window;
    std::unique_ptr<desktop::Renderer> _renderer;
};

} // namespace drive
