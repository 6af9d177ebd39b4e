/*
 * Opens an SDL window and works out where a picture of fixed proportions lies in it. Video starts
 * SDL's video subsystem and comes first among the members, so it is up before the window is
 * created and shut down after the window is destroyed. The start size is settled before the window
 * exists and from then on gives the proportions, while viewport fits them into the current pixel
 * size on each call.
 */
#include "platform/desktop/Window.h"

#include "platform/desktop/Options.h"
#include "platform/display/Bitmap.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cmath>

#ifdef __SANITIZE_ADDRESS__
// Once a graphics driver is unloaded, what its globals point to looks like a leak. So none is.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace desktop {
namespace {

display::Size startSizeOf(display::Size wanted, Window::Mode mode) {
    SDL_DisplayMode desktop;
    // If the desktop's size cannot be read, a fullscreen window falls back to the wanted size.
    if (mode != Window::Mode::Fullscreen || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return landscape(wanted);
    return pictureSizeOn({desktop.w, desktop.h});
}

Uint32 flagsOf(Window::Mode mode) {
    const Uint32 shown = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This kind of fullscreen covers the desktop without changing the monitor's mode, so the start
    // size then matters for the picture's proportions rather than for the window.
    return mode == Window::Mode::Fullscreen ? shown | SDL_WINDOW_FULLSCREEN_DESKTOP : shown;
}

} // namespace

void throwSdlError(std::string_view problem) {
    // SDL keeps just its latest error, so this must run before another SDL call can replace it.
    throw base::InputError(fmt::format("{}: {}", problem, SDL_GetError()));
}

display::Rect letterbox(display::Size picture, display::Size window) {
    // The tighter side decides. A picture of 1024 by 768 in a window of 1920 by 1080 has the
    // ratios 1.875 and 1.40625, so it becomes 1440 by 1080 and starts at x = 240, y = 0.
    const double scale = std::min(static_cast<double>(window.width) / picture.width,
                                  static_cast<double>(window.height) / picture.height);
    // At least one pixel remains, even for a window with no area.
    const double width = std::max(std::round(picture.width * scale), 1.0);
    const double height = std::max(std::round(picture.height * scale), 1.0);
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

display::Size pictureSizeOn(display::Size monitor) {
    const display::Size size = landscape(monitor);
    // A size of 3440 by 1440 becomes 2880 by 1440, while 1920 by 1080 stays, since 1920 is below
    // 2160.
    return {std::min(size.width, 2 * size.height), size.height};
}

Window::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        // Hints have to be set before the subsystem starts, as that is when the driver is chosen.
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt into a quit event. This way Ctrl-C ends the
        // process directly.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Fingers and the mouse each come as themselves, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks X11 window managers not to switch compositing off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throwSdlError("there is no display");

    // With nothing better at hand SDL takes a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by hint or environment variable was chosen on purpose, and Offscreen mode
    // sets that hint itself, so neither is refused.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when a constructor throws, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw base::InputError("there is no display: start the game from a desktop session");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, display::Size size, Mode mode)
    : _video(mode), _startSize(startSizeOf(size, mode)),
      _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _startSize.width,
                               _startSize.height, flagsOf(mode)),
              SDL_DestroyWindow) {
    // Throwing here still destroys _video, which shuts the subsystem down again.
    if (!_window)
        throwSdlError("cannot open a window");
}

void Window::setIcon(const display::Bitmap& icon) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    // A window without its icon is still usable, so this failure is ignored.
    if (!surface)
        return;
    // One copy is enough because rows of 32-bit pixels need no padding in the surface. The bitmap
    // must likewise have four bytes to a pixel, in the order red, green, blue, alpha.
    SDL_memcpy(surface->pixels, icon.pixels().data(), icon.pixels().size_bytes());
    SDL_SetWindowIcon(handle(), surface.get());
}

display::Size Window::size() const {
    display::Size size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

display::Size Window::pixelSize() const {
    display::Size size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

display::Rect Window::viewport() const {
    // Measured in pixels rather than pointer units, which would make the picture too small on a
    // HiDPI screen.
    return letterbox(_startSize, pixelSize());
}

std::int64_t Window::refreshMicros() const {
    constexpr int USUAL_RATE = 60;
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it does not know it, which would otherwise be a division by
    // zero.
    const bool isKnown =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode) == 0 && mode.refresh_rate > 0;
    // Whole microseconds, rounded down: 60 Hz gives 16666 and 144 Hz gives 6944.
    return 1'000'000 / (isKnown ? mode.refresh_rate : USUAL_RATE);
}

} // namespace desktop
