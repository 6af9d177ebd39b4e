/*
 * Drives the application in real time. Each pass draws if something changed, uploads at most one
 * preloaded page, sleeps until an event or the next deadline, advances the runtime by the time
 * that really passed, and then handles the waiting events. The runtime, renderer and input feed
 * all work on the one window, and _advancedTo ties the sleep to the clock that the runtime has
 * reached.
 */
#include "platform/desktop/Host.h"

#include "BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/desktop/SdlServices.h"
#include "platform/desktop/camera/V4lCameras.h"

#include <SDL.h>

#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

/// Sockets and fades do not wake the loop, so it looks in on them.
constexpr microseconds ATTENTIVE_SLEEP = 40ms;
constexpr microseconds DEEP_SLEEP = 1s;
constexpr microseconds PRELOADING_SLEEP = 5ms;

Options withScreen(Options options, display::Size screen) {
    options.screen = screen;
    return options;
}

} // namespace

// The window comes first, because the size it really starts with replaces the requested screen in
// the runtime's options.
Host::Host(const std::string& title, const Options& options, Window::Mode mode)
    : _window(title, options.screen, mode),
      _runtime(withScreen(options, _window.startSize()), audio::Output::Device, showNotice) {
    services::Services& services = _runtime.services;
    services.system = std::make_shared<SdlSystem>();
    services.browser = std::make_shared<SdlBrowser>();
    services.rating = std::make_shared<RatingPrompt>(settings::STORE_URL, askForRating);
    if (options.cameraPicture.empty())
        services.cameras = std::make_shared<V4lCameras>();
    // The callback holds this host's address, so the host must not be moved while the display can
    // still load pages.
    _runtime.display.onPageLoaded = [this](const auto& page) { _renderer.preload(page); };
}

void Host::run() {
    // Sent here and not in runOnce(), so a caller that steps the loop itself does not cause this
    // event at the start.
    _runtime.display.stage().dispatch(display::events::CONTEXT_CREATED);
    while (runOnce()) {
    }
}

bool Host::runOnce() {
    drawIfChanged();
    const bool rests = _runtime.display.isResting();
    // Traces only the change into rest, not each pass spent resting.
    if (std::exchange(_rests, rests) != rests && rests)
        base::trace("at rest");
    const bool isPreloading = _renderer.continuePreloading();

    // Time already spent on drawing and preloading is taken off. Rounding up avoids waking just
    // too early: 8.3 ms left becomes 9 ms, and 0.4 ms becomes 1 instead of a busy loop at 0.
    const auto sleep =
        std::chrono::ceil<std::chrono::milliseconds>(timeToSleep(isPreloading) - (RealClock::now() - _advancedTo));
    SDL_Event event;
    bool hasEvent = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(sleep, 0ms).count())) != 0;
    // Time moves on before the events are handled, so they meet the scene as it is now and not as
    // it was before the sleep.
    advanceToNow();
    for (; hasEvent; hasEvent = SDL_PollEvent(&event) != 0)
        handle(event);
    _input.refresh();
    return _open;
}

void Host::drawIfChanged() {
    display::Display& display = _runtime.display;
    const display::Rect viewport = _window.viewport();
    display.setViewportSize({static_cast<int>(viewport.width), static_cast<int>(viewport.height)});
    // updateDrawList() stands first so that the list is brought up to date even when a redraw is
    // forced anyway.
    if (!display.updateDrawList() && !_mustDraw)
        return;
    _mustDraw = false;

    // Where presenting does not wait for the monitor, a busy mouse would have us draw without end.
    std::this_thread::sleep_until(_drawnAt + microseconds(_window.refreshMicros()) * 3 / 4);
    _drawnAt = RealClock::now();
    _renderer.draw(display);
    _renderer.present();
    if (std::exchange(_isBlank, false))
        base::trace("first picture");
}

microseconds Host::timeToSleep(bool isPreloading) const {
    const display::Display& display = _runtime.display;
    if (isPreloading)
        return PRELOADING_SLEEP;
    // Three quarters of a refresh: 16,667 microseconds give 12,500, which leaves the rest of the
    // interval for drawing.
    if (display.hasTweens())
        return microseconds(_window.refreshMicros()) * 3 / 4;
    if (!display.isResting())
        return microseconds(display.microsToNextFrame());
    return _runtime.network.isActive() || _runtime.mixer.isActive() ? ATTENTIVE_SLEEP : DEEP_SLEEP;
}

void Host::advanceToNow() {
    const auto elapsed = std::chrono::duration_cast<microseconds>(RealClock::now() - _advancedTo);
    // Moves by the whole microseconds handed on, not to the present, so the fraction cut off
    // counts in the next pass.
    _advancedTo += elapsed;
    _runtime.advance(elapsed.count());
}

void Host::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _open = false;
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        // The old textures died with the device. Dropping them makes the forced redraw upload each
        // page it needs again.
        _renderer.forgetTextures();
        _mustDraw = true;
        _runtime.display.stage().dispatch(display::events::CONTEXT_CREATED);
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window.event);
    }
    // Window events go on to the input feed too, which must know when the mouse leaves.
    _input.handle(event);
}

void Host::handleWindowEvent(int what) {
    display::Stage& stage = _runtime.display.stage();
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: stage.dispatch(display::events::ACTIVATE); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: stage.dispatch(display::events::DEACTIVATE); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _mustDraw = true; break;
    default: break;
    }
}

} // namespace desktop
