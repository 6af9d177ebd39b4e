/*
 * Reads a texture sheet and an animation document from XML into a GSheet and a Timeline. The sheet
 * comes first, because parts find their textures by name in it and then refer to them by index.
 * Document wraps the parser and turns bad input into a base::InputError that names the document.
 * Finished frames hold their parts sorted by slot, at most one to a slot.
 */
#include "animation/Timeline.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// An hour of animation. Frames are allocated as a document announces them, so their number needs a bound.
constexpr int MAX_FRAMES = 108'000;

class Document {
public:
    // The name is kept as a view, so its text must outlive this object.
    Document(std::string_view xml, std::string_view name, const char* rootName) : _name(name) {
        if (const pugi::xml_parse_result result = _document.load_buffer(xml.data(), xml.size()); !result)
            refuse(fmt::format("not XML ({} at byte {})", result.description(), result.offset));
        _root = _document.child(rootName);
        if (!_root)
            refuse(fmt::format("no <{}> element", rootName));
    }

    pugi::xml_node root() const { return _root; }

    // A missing attribute reads as empty text and gives the fallback, just as an empty one does.
    // Infinities and NaN are refused here and so never reach a frame.
    double number(pugi::xml_node node, const char* attribute, double fallback) const {
        const std::string_view text = node.attribute(attribute).value();
        const double value = text.empty() ? fallback : base::textToNumber(text);
        if (!std::isfinite(value))
            refuse(fmt::format("the {} of a <{}> is not a number", attribute, node.name()));
        return value;
    }

    int whole(pugi::xml_node node, const char* attribute, int fallback) const {
        return base::toInt(number(node, attribute, fallback));
    }

    [[noreturn]] void refuse(std::string_view problem) const {
        throw base::InputError(fmt::format("{}: {}", _name, problem));
    }

private:
    std::string_view _name;
    pugi::xml_document _document;
    pugi::xml_node _root;
};

// Numbers the distinct depths from the lowest up. Depths 5, 0, 5, 9 become slots 1, 0, 1, 2 with a
// slotCount of 3; textures of one depth share a slot, and a frame can show only one of them.
void assignSlots(GSheet& sheet) {
    std::vector<int> depths;
    for (const GTexture& texture : sheet.textures)
        depths.push_back(texture.zIndex);
    std::ranges::sort(depths);
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    for (GTexture& texture : sheet.textures)
        texture.slot = static_cast<int>(std::ranges::lower_bound(depths, texture.zIndex) - depths.begin());
    sheet.slotCount = static_cast<int>(depths.size());
}

/// Of two claims to a slot the texture that is later in the sheet wins, and of two for one texture the later one.
void place(GAnimationFrame& frame, const GAnimationPart& part, const GSheet& sheet) {
    const auto slotOf = [&](const GAnimationPart& other) { return sheet.textures[other.texture].slot; };
    // The search relies on the parts being sorted by slot, and inserting at the place it finds
    // keeps them so. If texture 1 holds a slot, a part of texture 2 replaces it, a part of texture
    // 0 is dropped, and another part of texture 1 overwrites the first.
    const auto rival = std::ranges::lower_bound(frame.parts, slotOf(part), {}, slotOf);
    if (rival == frame.parts.end() || slotOf(*rival) != slotOf(part))
        frame.parts.insert(rival, part);
    else if (rival->texture <= part.texture)
        *rival = part;
}

// Goes through the whole sheet, since several textures may bear the part's name; each gets the
// frames, and place settles who keeps a shared slot. A part whose name matches no texture is
// ignored.
void readPart(const Document& document, pugi::xml_node node, const GSheet& sheet, GAnimation& animation) {
    const std::string_view name = node.attribute("name").value();
    for (int texture = 0; texture < std::ssize(sheet.textures); ++texture) {
        if (sheet.textures[texture].name != name)
            continue;
        for (const pugi::xml_node frame : node.children("Frame")) {
            const int index = document.whole(frame, "index", 0);
            // Guards the indexing below: an animation of 10 frames takes 0 to 9.
            if (index < 0 || index >= animation.frameCount())
                document.refuse(fmt::format("the animation '{}' has no frame {}", animation.name, index));
            const GAnimationPart part{.texture = texture,
                                      .x = document.whole(frame, "x", 0),
                                      .y = document.whole(frame, "y", 0),
                                      .scaleX = document.number(frame, "scaleX", 1),
                                      .scaleY = document.number(frame, "scaleY", 1),
                                      .rotation = document.number(frame, "rotation", 0)};
            place(animation.frames[index], part, sheet);
        }
    }
}

} // namespace

// Of equal names the first wins. The pointer leads into animations and holds only while that
// vector is left unchanged.
const GAnimation* Timeline::find(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &GAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

GSheet readSheet(std::string_view xml, std::string_view documentName) {
    const Document document(xml, documentName, "Textures");
    GSheet sheet;
    for (const pugi::xml_node node : document.root().child("TextureSheet").children("Texture")) {
        const std::string_view path = node.attribute("path").value();
        const std::size_t extension = path.rfind('.');
        // The path without its extension is the texture's name: "art/cup.png" gives "art/cup". An
        // entry with no dot, or with its only dot in front, is left out of the sheet.
        if (extension == std::string_view::npos || extension == 0)
            continue;
        sheet.textures.push_back({.name = node.attribute("name").value(),
                                  .textureName = std::string(path.substr(0, extension)),
                                  .regX = document.whole(node, "registrationPointX", 0),
                                  .regY = document.whole(node, "registrationPointY", 0),
                                  .zIndex = document.whole(node, "zIndex", 0)});
    }
    // Needs the complete list, as one more depth could shift the slots above it.
    assignSlots(sheet);
    return sheet;
}

Timeline readTimeline(GSheet sheet, std::string_view xml, std::string_view documentName) {
    const Document document(xml, documentName, "Animations");
    Timeline timeline{.sheet = std::move(sheet)};
    // One budget for the whole document: after an animation of 100,000 frames, another may have
    // 8,000 at most.
    int framesLeft = MAX_FRAMES;
    for (const pugi::xml_node node : document.root().children("Animation")) {
        GAnimation animation{.name = node.attribute("name").value(), .loopAt = document.whole(node, "loopAt", -1)};
        const int frameCount = document.whole(node, "frameCount", 0);
        if (frameCount < 1 || frameCount > framesLeft)
            document.refuse(fmt::format("the animation '{}' cannot have {} frames", animation.name, frameCount));
        // GMovieClip uses loopAt as a frame index without a check of its own. Negative values pass
        // and mean no loop.
        if (animation.loopAt >= frameCount)
            document.refuse(fmt::format("the animation '{}' loops past its last frame", animation.name));
        framesLeft -= frameCount;
        // The frames must exist before the parts are read, because readPart writes into them by
        // index. One that no part mentions stays empty.
        animation.frames.resize(frameCount);
        for (const pugi::xml_node part : node.children("Part"))
            readPart(document, part, timeline.sheet, animation);
        timeline.animations.push_back(std::move(animation));
    }
    return timeline;
}

} // namespace game
