/*
 * Plays a timeline by keeping one image for each slot of its sheet and rewriting those images at
 * every step. loadAnim picks an animation and shows frame 0, play hooks advance to ENTER_FRAME,
 * and each advance moves the index and notifies one callback. Callbacks may call back into the
 * clip.
 */
#include "animation/GMovieClip.h"

#include "game/core/GameImage.h"
#include "platform/base/Log.h"

#include <numbers>

namespace game {

using display::events::ENTER_FRAME;

GMovieClip::GMovieClip(const Timeline& timeline) : _timeline(timeline) {
    // Kept in the order of the sheet's textures, so that a part's index serves for both lists.
    for (const GTexture& texture : timeline.sheet.textures)
        _textures.push_back(Assets::getTexture(texture.textureName));
    for (int slot = 0; slot < timeline.sheet.slotCount; ++slot)
        _slots.emplace_back(add<GameImage>())->visible = false;
}

void GMovieClip::loadAnim(std::string_view name) {
    reset();
    _currAnim = _timeline.find(name);
    if (_currAnim)
        loadFrame(0);
    else
        base::trace("[GAnimation, ERROR] Animation '", name, "' not found.");
}

void GMovieClip::play() {
    if (!_currAnim) {
        base::trace("[GMovieClip] No animation loaded.");
        return;
    }
    _playing = true;
    if (!hasEventListener(ENTER_FRAME))
        addEventListener(ENTER_FRAME, this, &GMovieClip::advance);
}

void GMovieClip::stop() {
    _playing = false;
    // A callback often goes straight on to another animation: keep the listener until it has had its say.
    if (!_advancing)
        removeEventListener(ENTER_FRAME, this, &GMovieClip::advance);
}

void GMovieClip::reset() {
    stop();
    _currAnim = nullptr;
    _currFrameIndex = -1;
}

void GMovieClip::advance() {
    // Callbacks are optional; calling an empty std::function would throw.
    const auto notify = [](const std::function<void()>& callback) {
        if (callback)
            callback();
    };

    _advancing = true;
    if (_currFrameIndex + 1 < _currAnim->frameCount()) {
        loadFrame(_currFrameIndex + 1);
        notify(onTick);
    } else if (_currAnim->loopAt >= 0) {
        // With three frames and loopAt 1 the clip shows 0, 1, 2, 1, 2 and so on.
        loadFrame(_currAnim->loopAt);
        notify(onLoop);
    } else {
        // Stopping comes before the callback, so that a play() inside onComplete holds.
        stop();
        notify(onComplete);
    }
    _advancing = false;

    // Removes the listener that stop() left in place during the callback. After a reset() there
    // this also keeps the next frame from using a null _currAnim.
    if (!_playing)
        stop();
}

void GMovieClip::loadFrame(int index) {
    _currFrameIndex = index;
    for (const auto& image : _slots) {
        image->setTexture({});
        image->visible = false;
    }
    for (const GAnimationPart& part : _currAnim->frames[index].parts) {
        const GTexture& cutOut = _timeline.sheet.textures[part.texture];
        display::Image& image = *_slots[cutOut.slot];
        image.setTexture(_textures[part.texture]);
        image.pivotX = cutOut.regX;
        image.pivotY = cutOut.regY;
        image.setPosition(part.x, part.y);
        image.scaleX = part.scaleX;
        image.scaleY = part.scaleY;
        image.rotation = part.rotation * std::numbers::pi / 180;
        image.visible = true;
    }
}

} // namespace game
