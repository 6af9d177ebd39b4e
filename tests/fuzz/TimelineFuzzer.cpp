#include "animation/Timeline.h"
#include "platform/base/Files.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// What the player relies on, whatever the documents said.
bool isPlayable(const game::GAnimation& animation, const game::GSheet& sheet) {
    for (const game::GAnimationFrame& frame : animation.frames) {
        int lastSlot = -1;
        for (const game::GAnimationPart& part : frame.parts) {
            const int slot = sheet.textures.at(part.texture).slot;
            if (slot <= lastSlot || slot >= sheet.slotCount)
                return false;
            lastSlot = slot;
        }
    }
    return animation.frameCount() > 0 && animation.loopAt < animation.frameCount();
}

} // namespace

// One input serves as both documents: each reader picks its own root element.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    try {
        const game::Timeline timeline = game::readTimeline(game::readSheet(xml, "sheet"), xml, "animations");
        for (const game::GAnimation& animation : timeline.animations)
            if (!isPlayable(animation, timeline.sheet))
                std::abort();
    } catch (const base::InputError&) {
        // Refusing is a fine answer.
    }
    return 0;
}
