/*
 * Steps an image through its textures with a repeating scheduler tween, one frame long, that
 * belongs to `_playback`. Starting to play or choosing a frame goes through restartFrameTime(),
 * which drops the old tween before it makes another, so two never run together. nextFrame()
 * changes the picture without touching the tween, which keeps the beat steady.
 */
#include "platform/display/MovieClip.h"

#include "platform/display/Scheduler.h"

#include <algorithm>

namespace display {

MovieClip::MovieClip(std::vector<Texture> frames, double fps) : _frames(std::move(frames)), _fps(fps) {
    show(0);
}

void MovieClip::setFrames(std::vector<Texture> frames) {
    _frames = std::move(frames);
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    show(frame);
    _finished = false;
    restartFrameTime();
}

void MovieClip::play() {
    if (_playing)
        return;
    _playing = true;
    restartFrameTime();
}

void MovieClip::pause() {
    _playing = false;
    _playback.dropOwned();
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::dispose() {
    pause();
    Image::dispose();
}

void MovieClip::show(int frame) {
    // Without frames the upper bound is 0, not -1, since std::clamp needs an ordered range. Frame
    // 7 of 5 becomes 4.
    _currentFrame = std::clamp(frame, 0, std::max(numFrames() - 1, 0));
    setTexture(_frames.empty() ? Texture() : _frames[_currentFrame]);
}

void MovieClip::restartFrameTime() {
    _playback.dropOwned();
    if (isPlaying())
        scheduler().tween(_playback, 1 / _fps).repeatForever([this] { nextFrame(); });
}

void MovieClip::nextFrame() {
    if (_currentFrame + 1 < numFrames()) {
        show(_currentFrame + 1);
    } else if (loop) {
        show(0);
    } else {
        // Set before the event, so a listener that chooses a frame can clear it and play on.
        _finished = true;
        _playback.dropOwned();
        dispatch(events::COMPLETE);
    }
}

} // namespace display
