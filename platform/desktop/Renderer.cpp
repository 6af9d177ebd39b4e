/*
 * Draws the display's batches of quads through SDL and keeps one GPU texture per page. draw() gets
 * each texture from textureOf(), which creates or refreshes it on demand; preload() and
 * continuePreloading() use the same path ahead of time, so a page is not uploaded twice. Uploads
 * refer to their pages weakly, while the preloading queue keeps its pages alive.
 */
#include "platform/desktop/Renderer.h"

#include "platform/desktop/Window.h"
#include "platform/display/Display.h"
#include "platform/display/TexturePage.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {
namespace {

using namespace display;

constexpr int INDICES_PER_QUAD = 6;

SDL_BlendMode blendModeOf(const Material& material) {
    // The pixels come already multiplied by their alpha, so the source factor is one; multiplying
    // again would darken soft edges.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return material.opaque ? SDL_BLENDMODE_NONE : premultiplied;
}

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

void setScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode wanted) {
    SDL_ScaleMode mode{};
    // Asking first spares batches that keep the mode a flush.
    if (SDL_GetTextureScaleMode(texture, &mode) == 0 && mode == wanted)
        return;
    // The mode changes at once, also for what still waits to be drawn.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

} // namespace

Renderer::Renderer(Window& window)
    // SDL's software renderer cannot draw our triangles, so there is no falling back to it.
    : _window(window),
      _renderer(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                SDL_DestroyRenderer) {
    if (!_renderer)
        throwSdlError("cannot draw with OpenGL");
}

void Renderer::draw(Display& display) {
    // Frees the textures of pages that no longer exist; the map is keyed by address and would
    // otherwise keep them.
    std::erase_if(_uploads, [](const auto& upload) { return upload.second.page.expired(); });

    SDL_Renderer* renderer = _renderer.get();
    const Pixel backdrop = Pixel::of(display.stage().color);
    SDL_SetRenderDrawColor(renderer, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    // Clears the whole window before the viewport is set, so margins around the viewport get the
    // stage colour too.
    SDL_RenderClear(renderer);
    const SDL_Rect viewport = toSdl(_window.viewport());
    const Point scale = display.pixelsPerPoint();
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetScale(renderer, static_cast<float>(scale.x), static_cast<float>(scale.y));

    const DrawList& list = display.drawList();
    for (const Batch& batch : list.batches) {
        // A batch without a page is drawn in its vertex colours alone, and SDL then takes the
        // blend mode from the renderer instead of a texture.
        SDL_Texture* texture = batch.material.page ? textureOf(*batch.material.page) : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blendModeOf(batch.material));
            setScaleMode(renderer, texture, batch.material.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blendModeOf(batch.material));
        }

        // Grows the shared index list only past what it already covers. Twelve indices are two
        // quads, so the next starts at vertex 8, and a batch of 16 vertices adds the quads at 8
        // and 12. The indices count from the batch's own first vertex, so each batch can use the
        // same list.
        for (int first = static_cast<int>(_indices.size()) / INDICES_PER_QUAD * 4; first < batch.vertexCount;
             first += 4)
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        const Vertex& vertex = list.vertices[batch.firstVertex];
        constexpr int STRIDE = sizeof(Vertex);
        // Position, colour and texture coordinates are read in place from the vertex array, so the
        // colour field must match SDL_Color's four bytes.
        if (SDL_RenderGeometryRaw(renderer, texture, &vertex.x, STRIDE,
                                  reinterpret_cast<const SDL_Color*>(&vertex.color), STRIDE, &vertex.u, STRIDE,
                                  batch.vertexCount, _indices.data(), batch.vertexCount / 4 * INDICES_PER_QUAD,
                                  sizeof(int)) != 0)
            throwSdlError("cannot draw");
    }

    // SDL measures fingers against the viewport that it finds set.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
}

void Renderer::present() {
    SDL_RenderPresent(_renderer.get());
}

// Call this after draw() and before present(), since SDL does not promise what the back buffer
// holds once it has been presented.
Bitmap Renderer::readPixels() {
    const SDL_Rect area = toSdl(_window.viewport());
    Bitmap picture(area.w, area.h);
    if (SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels().data(), area.w * 4) != 0)
        throwSdlError("cannot read the screen");
    // Blending can leave other alpha values in the back buffer; the returned picture is made
    // opaque.
    for (Pixel& pixel : picture.pixels())
        pixel.a = 255;
    return picture;
}

void Renderer::preload(const std::shared_ptr<TexturePage>& page) {
    page->prefetch();
    _preloading.push_back(page);
}

bool Renderer::continuePreloading() {
    // Pages that were drawn in the meantime have been uploaded already and need no more waiting.
    std::erase_if(_preloading, [this](const auto& page) { return _uploads.contains(page.get()); });
    // One upload per call spreads the work over several passes of the loop, so that it does not
    // hold up a frame for long.
    if (const auto ready = std::ranges::find_if(_preloading, &TexturePage::isPrefetched); ready != _preloading.end()) {
        textureOf(**ready);
        _preloading.erase(ready);
    }
    return !_preloading.empty();
}

SDL_Texture* Renderer::textureOf(TexturePage& page) {
    // A new entry has an expired page, so a page seen for the first time and a new page at a dead
    // one's address both get a fresh texture. The returned pointer stays owned by _uploads and is
    // good only until the entry is dropped.
    Upload& upload = _uploads[&page];
    if (upload.page.expired()) {
        SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 page.size().width, page.size().height);
        if (!texture)
            throwSdlError("cannot make a texture");
        upload = {page.weak_from_this(), 0, {texture, SDL_DestroyTexture}};
    }
    if (upload.revision != page.revision()) {
        const Bitmap pixels = page.takePremultiplied();
        // The texture was made in the page's size, and SDL would read past the end of a smaller
        // bitmap.
        if (pixels.size() != page.size())
            throw base::InputError("a picture has changed its size since it was loaded");
        if (SDL_UpdateTexture(upload.texture.get(), nullptr, pixels.pixels().data(), pixels.width() * 4) != 0)
            throwSdlError("cannot fill a texture");
        // Recorded only after the upload succeeded, so a failed one is tried again at the next
        // use.
        upload.revision = page.revision();
    }
    return upload.texture.get();
}

} // namespace desktop
