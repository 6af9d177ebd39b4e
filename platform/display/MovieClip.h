#pragma once

#include "platform/display/Image.h"

namespace display {

/// An image that steps through textures. It starts stopped, and plays on the scheduler, on the stage or off it.
/// Without `loop` it stays on its last frame and sends events::COMPLETE when that frame's time is over.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames = {}, double fps = 12);

    bool loop = true;

    /// Shows the first of the new frames.
    void setFrames(std::vector<Texture> frames);
    int numFrames() const { return static_cast<int>(_frames.size()); }

    int currentFrame() const { return _currentFrame; }
    /// The frame gets its full time. A clip that has finished, and was not stopped since, plays again from there.
    void setCurrentFrame(int frame);

    /// Plays on from the frame shown.
    void play();
    /// Stays on the frame shown.
    void pause();
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _playing && !_finished; }

    void dispose() override;

private:
    void show(int frame);
    void restartFrameTime();
    void nextFrame();

    std::vector<Texture> _frames;
    double _fps;
    int _currentFrame = 0;
    bool _playing = false;
    bool _finished = false;
    base::Owner _playback;
};

} // namespace display
