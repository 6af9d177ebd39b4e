#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One cut-out of a texture sheet.
struct GTexture {
    /// What the parts of an animation call it.
    std::string name;
    /// What the atlas calls it.
    std::string textureName;
    /// The pivot, from the picture's top-left corner.
    int regX = 0;
    int regY = 0;
    int zIndex = 0;
    /// The rank of `zIndex` among the sheet's: slot 0 is drawn first.
    int slot = 0;
};

struct GSheet {
    std::vector<GTexture> textures;
    int slotCount = 0;
};

/// Where one cut-out stands in one frame.
struct GAnimationPart {
    /// An index into the sheet's textures.
    int texture = 0;
    int x = 0;
    int y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
};

struct GAnimationFrame {
    /// Back to front, at most one to a slot.
    std::vector<GAnimationPart> parts;
};

struct GAnimation {
    std::string name;
    /// The frame that follows the last one; below 0 the animation ends there.
    int loopAt = -1;
    /// Never empty.
    std::vector<GAnimationFrame> frames;

    int frameCount() const { return static_cast<int>(frames.size()); }
};

/// A texture sheet with the animations that use it.
struct Timeline {
    GSheet sheet;
    std::vector<GAnimation> animations;

    /// The first animation of that name, or null.
    const GAnimation* find(std::string_view name) const;
};

/// Reads a texture-sheet document. Throws base::InputError, which names `documentName`.
GSheet readSheet(std::string_view xml, std::string_view documentName);

/// Reads an animation document and ties its parts to the sheet's textures; parts that name none are left out.
/// Throws base::InputError, which names `documentName`.
Timeline readTimeline(GSheet sheet, std::string_view xml, std::string_view documentName);

} // namespace game
