/*
 * Runs the desktop runtime under the control of a test or tool, with silent audio and scripted
 * services. The waiting methods pass time through step(), which lets onStep act before the clock
 * advances. Captions are looked up in a fresh listing of the scene, and the renderer is made only
 * when a picture is wanted.
 */
#include "tools/rig/Rig.h"

#include "platform/desktop/RatingPrompt.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Window.h"
#include "platform/display/Png.h"

#include <algorithm>
#include <cmath>

namespace drive {

Rig::Rig(const Options& options)
    : Runtime(options, audio::Output::Silent,
              [this](const std::string& title, const std::string& text) { notices.push_back(title + ": " + text); }) {
    services.system = std::make_shared<ScriptedSystem>();
    services.browser = browser;
    services.rating = std::make_shared<desktop::RatingPrompt>("", nullptr);
    mixer.setStartListener([this](std::string_view key) { _sounds.emplace_back(key); });
}

Rig::~Rig() {
    // The listener writes to _sounds, which is destroyed before the base class is, so it must be
    // gone by then.
    mixer.setStartListener({});
}

void Rig::step(std::int64_t micros) {
    if (onStep)
        onStep();
    advance(micros);
}

void Rig::wait(double millis) {
    // The condition never holds, so the whole time passes and the result says nothing.
    std::ignore = waitUntil([] { return false; }, millis);
}

bool Rig::waitUntil(const std::function<bool()>& condition, double atMostMillis) {
    const std::int64_t end = clock.micros() + std::llround(atMostMillis * 1000);
    while (!condition()) {
        if (clock.micros() >= end)
            return false;
        // Steps to the next frame, but not past the end: with 5,000 microseconds left and the
        // frame 16,000 away, it steps 5,000. The condition is asked once more after the last step,
        // and once even when no time is allowed.
        step(std::min(end - clock.micros(), display.microsToNextFrame()));
    }
    return true;
}

bool Rig::waitFor(std::string_view caption, double atMostMillis) {
    return waitUntil([&] { return shows(caption); }, atMostMillis);
}

void Rig::tap(display::Point at) {
    // No step lies between the two touches, so the clock stands still during a tap.
    down(at);
    up(at);
}

void Rig::tap(std::string_view caption) {
    const std::optional<display::SceneItem> item = find(caption);
    if (!item)
        throw std::runtime_error("nothing on the stage is called \"" + std::string(caption) + '"');
    tap(item->bounds.center());
}

std::vector<display::SceneItem> Rig::scene() {
    display.settle();
    return display::listScene(display.stage());
}

std::optional<display::SceneItem> Rig::find(std::string_view caption) {
    std::vector<display::SceneItem> items = scene();
    // The listing is searched from its end, where the topmost items are.
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item.caption.value == caption; });
    return found == items.rend() ? std::nullopt : std::optional(std::move(*found));
}

desktop::Renderer& Rig::renderer() {
    if (!_renderer) {
        // The renderer is built on the window, so the window comes first. The order of the members
        // in the class destroys them the other way round.
        _window = std::make_unique<desktop::Window>("", display.screenSize(), desktop::Window::Mode::Offscreen);
        _renderer = std::make_unique<desktop::Renderer>(*_window);
    }
    return *_renderer;
}

display::Bitmap Rig::screenshot() {
    display.updateDrawList();
    renderer().draw(display);
    return renderer().readPixels();
}

void Rig::shot(const std::filesystem::path& png) {
    display::savePng(screenshot(), png);
}

} // namespace drive
