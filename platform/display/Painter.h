#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"

namespace display {

class DisplayObject;

/// A rectangle to be filled with a texture, or with plain colour when it has none.
struct Patch {
    Rect area;
    Texture texture;
    /// Multiplies the texture.
    Color color = WHITE;
    double alpha = 1;
    Smoothing smoothing = Smoothing::Bilinear;
    bool opaque = false;
};

/// Turns the scene tree into a draw list. Clips and masks cut the quads themselves, so they cost no draw call.
class Painter {
public:
    /// Fills `list` from its start. `pixelsPerPoint` is how large the picture will be shown.
    void begin(DrawList& list, Point pixelsPerPoint);

    /// Paints an object, if it shows, with its own transform and alpha inside the present ones.
    void paint(const DisplayObject& object);
    /// These take their positions in the space of the object that is being painted.
    void paint(const Patch& patch);
    void paint(const DrawList& recording);

    /// Moves the rest of the object by at most half a pixel, so that its origin lies on the nearest pixel corner;
    /// from halfway, on the one to the right or below.
    void snapToPixels();
    /// The rest of the object shows only inside these rectangles, which must not overlap.
    /// Under a rotation each stands for the upright box around it.
    void clipTo(std::span<const Rect> rects);

private:
    using Corners = std::array<Vertex, 4>;

    struct State {
        Matrix transform;
        double alpha = 1;
        /// Where this state's rectangles start in _clips; they run to its end. Negative: no clip.
        int firstClip = -1;
    };

    void addClipped(const Corners& corners, const Material& material);
    void add(const Corners& corners, const Material& material);

    DrawList* _list = nullptr;
    Point _pixelsPerPoint{1, 1};
    State _state;
    std::vector<Rect> _clips;
};

} // namespace display
