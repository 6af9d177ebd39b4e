/*
 * An image with trilinear smoothing and a uniform scale, made from a texture or from a texture's
 * name, which is looked up in the assets.
 */
#pragma once

#include "Assets.h"
#include "platform/display/Image.h"

namespace game {

class GameImage : public display::Image {
public:
    explicit GameImage(display::Texture texture = {}, double scale = 1) : Image(std::move(texture)) {
        smoothing = display::Smoothing::Trilinear;
        setScale(scale);
    }

    explicit GameImage(std::string_view textureName, double scale = 1)
        : GameImage(Assets::getTexture(textureName), scale) {}
};

} // namespace game
