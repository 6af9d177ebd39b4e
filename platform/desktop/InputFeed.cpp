/*
 * Translates SDL events into touches, key presses, text and wheel turns on the display, with
 * positions converted from window to stage coordinates. handle() takes the events one by one and
 * leaves what it does not know to handleMouse(), which remembers where the mouse is and whether
 * its button is down. refresh() is meant to follow once the events are handled, and uses that
 * position to choose the cursor.
 */
#include "platform/desktop/InputFeed.h"

#include "platform/desktop/Window.h"
#include "platform/display/Display.h"

#include <SDL.h>

namespace desktop {
namespace {

using namespace display;

constexpr int MOUSE_FINGER = -1;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr std::array<KeyBinding, 15> KEY_BINDINGS{{
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
}};

// Control is demanded only where the binding says so: a plain "a" gives no key press and arrives
// as text input instead, while Ctrl+Left is still Left, with its control flag set.
std::optional<KeyPress> keyPressOf(const SDL_Keysym& pressed) {
    const bool control = (pressed.mod & KMOD_CTRL) != 0;
    for (const KeyBinding& binding : KEY_BINDINGS)
        if (binding.code == pressed.sym && (control || !binding.needsControl))
            return KeyPress{binding.key, (pressed.mod & KMOD_SHIFT) != 0, control};
    return std::nullopt;
}

} // namespace

InputFeed::InputFeed(Window& window, Display& display)
    : _window(window), _display(display), _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

void InputFeed::handle(const SDL_Event& event) {
    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // before toStage(): 0.5 in a window 1280 wide becomes 640.
    const auto finger = [&](TouchPhase phase) {
        const Size size = _window.size();
        _display.touch(static_cast<int>(event.tfinger.fingerId), phase,
                       toStage(double{event.tfinger.x} * size.width, double{event.tfinger.y} * size.height));
    };

    switch (event.type) {
    case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    case SDL_TEXTINPUT: _display.typeText(event.text.text); break;
    case SDL_KEYDOWN:
        if (const std::optional<KeyPress> press = keyPressOf(event.key.keysym))
            _display.pressKey(*press);
        break;
    default: handleMouse(event);
    }
}

void InputFeed::handleMouse(const SDL_Event& event) {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (event.type == SDL_MOUSEMOTION) {
        _mouse = toStage(event.motion.x, event.motion.y);
        // One motion event means a drag or a hover, depending on the button state kept from
        // earlier events.
        _display.touch(MOUSE_FINGER, _mouseDown ? TouchPhase::Moved : TouchPhase::Hover, *_mouse);
    } else if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        _mouse = toStage(event.button.x, event.button.y);
        _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        _display.touch(MOUSE_FINGER, _mouseDown ? TouchPhase::Began : TouchPhase::Ended, *_mouse);
        // The touch has ended but the pointer is still there, so it goes back to hovering without
        // waiting for the next motion.
        if (!_mouseDown)
            _display.touch(MOUSE_FINGER, TouchPhase::Hover, *_mouse);
    } else if (event.type == SDL_MOUSEWHEEL && _mouse) {
        // The turn is applied at the last known mouse position; with none known, the wheel is
        // ignored.
        _display.wheel(*_mouse, event.wheel.preciseY);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE && !_mouseDown) {
        // Reached only with the button up. During a drag the position is kept, so that the touch
        // can still end properly.
        _mouse.reset();
        _display.touches().leave();
    }
}

void InputFeed::refresh() {
    // _hand is null if SDL could not make the cursor, and the default one then stays.
    const bool wantsHand = _mouse && _hand && _display.touches().wantsHandCursor(*_mouse);
    if (std::exchange(_showsHand, wantsHand) != wantsHand)
        SDL_SetCursor(wantsHand ? _hand.get() : SDL_GetDefaultCursor());

    // SDL sends text events only while text input is active, so it is switched to follow the
    // stage's focus.
    const bool wantsText = _display.stage().focus() != nullptr;
    if (wantsText && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wantsText && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

Point InputFeed::toStage(double x, double y) const {
    const Size size = _window.size();
    const Size pixels = _window.pixelSize();
    const Rect viewport = _window.viewport();
    // Window units become pixels, lose the viewport's offset and are scaled to the stage. With a
    // window 640 wide, 1280 pixels, a viewport from 160 with width 960 and a stage 480 wide, x =
    // 320 gives (640 - 160) * 480 / 960 = 240, the middle. Positions outside the viewport fall
    // outside the stage.
    return {(x * pixels.width / size.width - viewport.x) * _display.stage().stageWidth / viewport.width,
            (y * pixels.height / size.height - viewport.y) * _display.stage().stageHeight / viewport.height};
}

} // namespace desktop
