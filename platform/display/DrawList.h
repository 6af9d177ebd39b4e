#pragma once

#include "platform/display/Bitmap.h"

#include <vector>

namespace display {

class TexturePage;

struct Vertex {
    /// In stage points.
    float x;
    float y;
    /// From 0 to 1 across the page.
    float u;
    float v;
    /// Premultiplied.
    Pixel color;

    bool operator==(const Vertex&) const = default;
};

/// What a run of quads has in common.
struct Material {
    /// None for plain colour. Valid until the scene changes.
    TexturePage* page = nullptr;
    std::uint64_t revision = 0;
    bool smooth = true;
    /// Replaces what lies beneath, whatever its alpha.
    bool opaque = false;

    bool operator==(const Material&) const = default;
};

/// One draw call.
struct Batch {
    Material material;
    int firstVertex = 0;
    int vertexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// A picture, back to front, with every transform, clip and mask already applied. Equal lists are equal pictures.
struct DrawList {
    /// Four to a convex quad, in order around it.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;

    void clear() {
        vertices.clear();
        batches.clear();
    }
};

} // namespace display
