#pragma once

#include "Assets.h"
#include "game/core/GameSprite.h"
#include "platform/display/Button.h"

namespace game {

/// A button that keeps its size while pressed and its look while disabled.
class GameButton : public OnWholePoints<display::Button> {
public:
    /// The size of the buttons in a level and on a popup.
    static constexpr double STANDARD_WIDTH = 98;
    static constexpr double STANDARD_HEIGHT = 42;

    explicit GameButton(std::string_view textureName) : OnWholePoints(Assets::getTexture(textureName)) {
        scaleWhenDown = 1;
        alphaWhenDisabled = 1;
        setSmoothing(display::Smoothing::Trilinear);
    }

    void setStandardSize() { setSize(STANDARD_WIDTH, STANDARD_HEIGHT); }
};

} // namespace game
