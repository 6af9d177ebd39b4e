#pragma once

#include "game/core/GameButton.h"
#include "game/core/GameText.h"
#include "platform/display/MovieClip.h"

#include <cstdint>
#include <functional>

namespace game {

/// A sign on a chain, with a badge that counts its uses; its origin is the centre of the hook. It knows nothing of
/// what it does: it sends events::POWERUP for each use and events::END_POWERUP when a timed one is over. Both bubble.
class PowerupButton : public GameSprite {
public:
    struct Style {
        std::string_view texture;
        std::string_view unavailableTexture;
        /// How long a use lasts, in milliseconds; 0 for one that is over at once.
        int timeout = 0;
        /// The points of the sign that hang on the chain and that bear the badge.
        display::Point linkPoint;
        display::Point textPoint;
    };

    /// It starts unavailable, disabled and without uses.
    explicit PowerupButton(const Style& style);

    /// While this says that a use would do nothing, a tap costs nothing.
    std::function<bool()> isBusy;

    void update(int count, int chainHeight);
    /// The count never goes below 0.
    void increment(int change);
    int useCount() const { return _useCount; }

    /// An unavailable button is gray, has no badge and cannot be enabled.
    void setAvailable(bool available);
    void setEnabled(bool enabled) { _button->touchable = enabled && _available; }
    bool isEnabled() const { return _button->touchable; }

    /// The count, which the owner puts on a layer above all the buttons. It moves with the button.
    const std::shared_ptr<GameSprite>& getTextLayer() const { return _textLayer; }
    void move(double newX, double newY) override;

private:
    /// Returns the chain's length.
    double buildChain(int chainHeight);
    void handleTap();
    void countDown();

    Style _style;
    std::shared_ptr<GameButton> _button;
    std::shared_ptr<display::Image> _hook;
    std::shared_ptr<display::Sprite> _chain;
    std::shared_ptr<display::Image> _badge;
    /// Null without a timeout.
    std::shared_ptr<display::MovieClip> _countdown;
    std::shared_ptr<GameSprite> _textLayer = std::make_shared<GameSprite>();
    std::shared_ptr<GameText> _countText;

    int _useCount = 0;
    bool _available = false;
    std::int64_t _countdownStart = 0;
};

} // namespace game
