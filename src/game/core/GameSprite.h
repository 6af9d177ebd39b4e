#pragma once

#include "platform/base/Text.h"
#include "platform/display/Sprite.h"

namespace game {

/// Gives a display object the game's way of placing things: on whole points, fractions cut toward zero.
template <typename Object>
class OnWholePoints : public Object {
public:
    using Object::Object;

    virtual void move(double newX, double newY) { this->setPosition(base::toInt(newX), base::toInt(newY)); }

    /// Scales the object to that size.
    virtual void setSize(double newWidth, double newHeight) {
        this->setWidth(base::toInt(newWidth));
        this->setHeight(base::toInt(newHeight));
    }
};

/// The base of the board, the widgets and the screens.
using GameSprite = OnWholePoints<display::Sprite>;

} // namespace game
