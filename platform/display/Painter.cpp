/*
 * Turns painted objects into quads, placed by the present transform, and appends them to a draw
 * list. begin() must come first, since it sets the list that add() writes to. Painting an object
 * multiplies its transform and alpha into the state, lets it paint itself through this same
 * painter, and then restores the outer state. Patches and recordings read that state, and their
 * quads pass through addClipped(), which cuts them to the present clip rectangles, to add(), which
 * groups them by material.
 */
#include "platform/display/Painter.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

/// A quad that rectangle edges have cut corners off.
struct Polygon {
    // A cut adds at most one corner to a convex shape, so a quad has at most 8 after four cuts.
    std::array<Vertex, 16> corners;
    int count = 0;

    /// Keeps the side of the line `corner.*axis == limit` on which `(corner.*axis - limit) * side` is positive.
    void cut(float Vertex::*axis, double edge, float side) {
        const auto limit = static_cast<float>(edge);
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Vertex& from = corners.at(i);
            const Vertex& to = corners.at((i + 1) % count);
            const float fromDepth = (from.*axis - limit) * side;
            const float toDepth = (to.*axis - limit) * side;
            // A corner on the line itself is kept here, and the strict test below then makes no
            // crossing for it, so it does not come twice.
            if (fromDepth >= 0)
                kept.corners.at(kept.count++) = from;
            if (fromDepth * toDepth < 0) {
                // With depths 3 and -1 this is 0.75: the crossing lies three quarters of the way
                // to `to`.
                const float part = fromDepth / (fromDepth - toDepth);
                Vertex crossing{std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part),
                                std::lerp(from.u, to.u, part), std::lerp(from.v, to.v, part), from.color};
                // Interpolation may miss the limit by a rounding error; pieces cut at the same
                // edge must meet exactly.
                crossing.*axis = limit;
                kept.corners.at(kept.count++) = crossing;
            }
        }
        *this = kept;
    }
};

std::uint8_t faded(int channel, double alpha) {
    return static_cast<std::uint8_t>(alpha >= 1 ? channel : std::lround(channel * std::max(alpha, 0.0)));
}

} // namespace

void Painter::begin(DrawList& list, Point pixelsPerPoint) {
    list.clear();
    _list = &list;
    _pixelsPerPoint = pixelsPerPoint;
    _state = {};
    _clips.clear();
}

void Painter::paint(const DisplayObject& object) {
    // Written as a negation so that a NaN alpha hides the object too.
    if (!object.visible || !(object.alpha > 0))
        return;
    const State outer = _state;
    // Clips that the object adds lie beyond this mark. Cutting the list back to it leaves the
    // outer state's rectangles at the end again, where State expects them.
    const std::size_t outerClips = _clips.size();
    _state.transform = outer.transform * object.transform();
    _state.alpha *= std::min(object.alpha, 1.0);
    object.paint(*this);
    _state = outer;
    _clips.resize(outerClips);
}

void Painter::paint(const Patch& patch) {
    Material material{.smooth = patch.smoothing != Smoothing::None, .opaque = patch.opaque};
    Rect onPage;
    if (TexturePage* page = patch.texture.page()) {
        material.page = page;
        material.revision = page->revision();
        // The patch's x axis in pixels. Its length takes in both parts, so a turned patch asks for
        // the same detail as an upright one: 50 points at scale 2 and 2 pixels per point make 200.
        const Point across{_state.transform.a * _pixelsPerPoint.x, _state.transform.b * _pixelsPerPoint.y};
        const Rect region =
            patch.texture.regionFor(patch.area.width * std::sqrt(across.x * across.x + across.y * across.y));
        // From page pixels to fractions of the page: 256 on a page 1024 wide becomes 0.25.
        onPage = Matrix{.a = 1.0 / page->size().width, .d = 1.0 / page->size().height}.apply(region);
        if (onPage.isEmpty())
            return;
    }

    const Pixel color = Pixel::of(patch.color, faded(255, _state.alpha * patch.alpha)).premultiplied();
    const std::array places = patch.area.corners();
    const std::array texturePlaces = onPage.corners();
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point place = _state.transform.apply(places[i]);
        corners[i] = {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(texturePlaces[i].x),
                      static_cast<float>(texturePlaces[i].y), color};
    }
    addClipped(corners, material);
}

void Painter::paint(const DrawList& recording) {
    for (const Batch& batch : recording.batches) {
        Material material = batch.material;
        // The page may have changed since the recording was made, so its present revision counts.
        material.revision = material.page ? material.page->revision() : 0;
        for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 4) {
            // One colour serves the whole quad: patches give all four corners the same, and
            // cutting copies it.
            const Pixel own = recording.vertices[first].color;
            const double alpha = _state.alpha;
            // The recorded colour is already premultiplied, so fading scales all four channels
            // alike.
            const Pixel color{faded(own.r, alpha), faded(own.g, alpha), faded(own.b, alpha), faded(own.a, alpha)};
            Corners corners;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vertex& vertex = recording.vertices[first + i];
                const Point place = _state.transform.apply(Point{vertex.x, vertex.y});
                corners[i] = {static_cast<float>(place.x), static_cast<float>(place.y), vertex.u, vertex.v, color};
            }
            addClipped(corners, material);
        }
    }
}

void Painter::snapToPixels() {
    // Not std::round: it sends halves away from zero, which moves two objects a whole number of pixels apart by
    // different amounts when zero lies between them.
    const auto snapped = [](double points, double pixelsPerPoint) {
        // At 2 pixels per point, 0.25 and -0.25 become 0.5 and 0, still one pixel apart;
        // std::round would make them 0.5 and -0.5.
        return std::floor(points * pixelsPerPoint + 0.5) / pixelsPerPoint;
    };
    _state.transform.tx = snapped(_state.transform.tx, _pixelsPerPoint.x);
    _state.transform.ty = snapped(_state.transform.ty, _pixelsPerPoint.y);
}

void Painter::clipTo(std::span<const Rect> rects) {
    const int outerEnd = static_cast<int>(_clips.size());
    for (const Rect& rect : rects) {
        const Rect onStage = _state.transform.apply(rect);
        if (_state.firstClip < 0) {
            _clips.push_back(onStage);
            continue;
        }
        // Stops at the old end, so the rectangles being added are not cut against each other.
        for (int outer = _state.firstClip; outer < outerEnd; ++outer)
            if (const Rect common = intersection(onStage, _clips[outer]); !common.isEmpty())
                _clips.push_back(common);
    }
    // Set even if nothing was added: an empty range hides everything, whereas a negative start
    // means no clip.
    _state.firstClip = outerEnd;
}

void Painter::addClipped(const Corners& corners, const Material& material) {
    if (_state.firstClip < 0) {
        add(corners, material);
        return;
    }

    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    for (const Rect& clip : std::span(_clips).subspan(_state.firstClip)) {
        if (right <= clip.x || left >= clip.right() || bottom <= clip.y || top >= clip.bottom())
            continue;
        // The clips do not overlap, so a quad wholly inside one cannot show in another.
        if (left >= clip.x && right <= clip.right() && top >= clip.y && bottom <= clip.bottom()) {
            add(corners, material);
            return;
        }

        Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, 4};
        polygon.cut(&Vertex::x, clip.x, 1);
        polygon.cut(&Vertex::x, clip.right(), -1);
        polygon.cut(&Vertex::y, clip.y, 1);
        polygon.cut(&Vertex::y, clip.bottom(), -1);
        // A fan of quads; where a triangle is left over, its last corner counts twice.
        const auto& fan = polygon.corners;
        // Five corners give the quads 0 1 2 3 and 0 3 4 4. With fewer than three corners left,
        // nothing is added.
        for (int i = 1; i + 1 < polygon.count; i += 2)
            add({fan[0], fan.at(i), fan.at(i + 1), fan.at(std::min(i + 2, polygon.count - 1))}, material);
    }
}

void Painter::add(const Corners& corners, const Material& material) {
    // Only the last batch can grow. Joining an earlier one would draw the quad beneath what was
    // painted in between.
    if (_list->batches.empty() || _list->batches.back().material != material)
        _list->batches.push_back({material, static_cast<int>(_list->vertices.size())});
    _list->batches.back().vertexCount += static_cast<int>(corners.size());
    _list->vertices.insert(_list->vertices.end(), corners.begin(), corners.end());
}

} // namespace display
