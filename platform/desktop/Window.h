#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace display {
class Bitmap;
}

namespace desktop {

/// An SDL window that shows a picture of fixed proportions as large as it can.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// A fullscreen window takes the desktop's size. Throws base::InputError when there is no display.
    Window(const std::string& title, display::Size size, Mode mode);

    SDL_Window* handle() const { return _window.get(); }
    void setIcon(const display::Bitmap& icon);

    /// The size that the window started with, which gives the picture its proportions.
    display::Size startSize() const { return _startSize; }
    /// The size as pointers measure it, and in pixels; a HiDPI window has more of those.
    display::Size size() const;
    display::Size pixelSize() const;
    /// Where the picture lies, in whole pixels.
    display::Rect viewport() const;
    std::int64_t refreshMicros() const;

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    display::Size _startSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
};

/// The largest rectangle of the picture's proportions in the middle of a window, in whole pixels.
display::Rect letterbox(display::Size picture, display::Size window);

/// The screen that a fullscreen application is told of. Layouts made for phones lose their top and bottom beyond two
/// to one, so a wider monitor gets bars at its sides.
display::Size pictureSizeOn(display::Size monitor);

/// Throws base::InputError with SDL's own reason.
[[noreturn]] void throwSdlError(std::string_view problem);

} // namespace desktop
