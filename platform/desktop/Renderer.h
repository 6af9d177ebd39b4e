#pragma once

#include "platform/display/Bitmap.h"

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace display {
class Display;
class TexturePage;
} // namespace display

namespace desktop {

class Window;

/// Draws a display's list into a window, on the GPU. Failures throw base::InputError.
class Renderer {
public:
    explicit Renderer(Window& window);

    /// Draws the list as it stands; present() shows the result, readPixels() returns it.
    void draw(display::Display& display);
    void present();
    display::Bitmap readPixels();

    /// Has a page decoded in the background, so that it is on the GPU before it is first drawn.
    void preload(const std::shared_ptr<display::TexturePage>& page);
    /// Uploads one of those pages, if one is ready. False once there is none left to wait for.
    bool continuePreloading();

    /// After a lost GPU context: every page is uploaded again when it is next drawn.
    void forgetTextures() { _uploads.clear(); }

private:
    struct Upload {
        std::weak_ptr<display::TexturePage> page;
        std::uint64_t revision = 0;
        std::shared_ptr<SDL_Texture> texture;
    };

    SDL_Texture* textureOf(display::TexturePage& page);

    Window& _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::map<const display::TexturePage*, Upload> _uploads;
    std::vector<std::shared_ptr<display::TexturePage>> _preloading;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> _indices;
};

} // namespace desktop
