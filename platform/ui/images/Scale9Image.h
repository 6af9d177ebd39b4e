#pragma once

#include "platform/ui/images/SizedImage.h"

namespace ui {

/// A texture and its centre, in the texture's points. Corners keep their size, edges stretch along, the centre both
/// ways.
struct Scale9Textures {
    display::Texture texture;
    Rect grid;

    /// Three slices along one direction: `first` keeps its length, `second` stretches, the rest keeps its length.
    static Scale9Textures threeSlice(display::Texture texture, Direction direction, double first, double second);
};

class Scale9Image : public SizedImage {
public:
    explicit Scale9Image(const Scale9Textures& textures, double textureScale = 1)
        : SizedImage(textures.texture, textureScale), _grid(textures.grid) {}

    const Rect& grid() const { return _grid; }

    /// In less room than they need, the borders shrink together.
    void paint(display::Painter& painter) const override;

private:
    Rect _grid;
};

} // namespace ui
