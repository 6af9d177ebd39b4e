#pragma once

#include "platform/display/Texture.h"

namespace display {

class DisplayObject;

/// A texture that display objects are drawn into. The drawing is done in memory, so it needs no GPU and outlives one.
class RenderTexture {
public:
    /// Clear at first. The size is in points.
    RenderTexture(double width, double height, double density = 2, std::string name = "photo");

    /// Draws the object, with its own transform and alpha, over what is there.
    void draw(const DisplayObject& object);

    /// It stays valid after this object is gone.
    const Texture& texture() const { return _texture; }

private:
    Texture _texture;
};

} // namespace display
