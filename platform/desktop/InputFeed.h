#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <optional>

struct SDL_Cursor;
union SDL_Event;

namespace display {
class Display;
}

namespace desktop {

class Window;

/// Hands SDL's fingers, mouse and keyboard to the display. The mouse is one more finger, which can also hover.
class InputFeed {
public:
    InputFeed(Window& window, display::Display& display);

    void handle(const SDL_Event& event);
    /// Follows the scene, which changes under a resting pointer too: the hand cursor, and whether text is wanted.
    void refresh();

private:
    display::Point toStage(double x, double y) const;
    void handleMouse(const SDL_Event& event);

    Window& _window;
    display::Display& _display;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
    /// In stage points; none while the mouse is outside.
    std::optional<display::Point> _mouse;
    bool _mouseDown = false;
    bool _showsHand = false;
};

} // namespace desktop
