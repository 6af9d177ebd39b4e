#pragma once

#include "game/core/GameSprite.h"
#include "platform/display/Image.h"

#include <string_view>

namespace game {

/// The chalkboard under the cells, with a drawing of what the level unlocks.
class GameboardBG : public GameSprite {
public:
    GameboardBG();

    /// Shows the chalk drawing of a feature key, if the key has one.
    void loadFrame(std::string_view frame);
    /// Colours the drawing in and holds it for a moment; then sends display::events::COMPLETE.
    void play();
    /// Hides the drawing, and ends a reveal without its event.
    void reset();

private:
    void showCentred(display::Image& drawing, std::string_view texture, double opacity) const;
    void completeAfter(double seconds);

    std::shared_ptr<display::Image> _bg;
    std::shared_ptr<display::Image> _iconChalk;
    std::shared_ptr<display::Image> _iconReveal;
    bool _textureLoaded = false;
};

} // namespace game
