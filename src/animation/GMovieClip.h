#pragma once

#include "animation/Timeline.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <functional>

namespace game {

/// Plays the cut-out animations of a timeline, one frame for each of the display's. Playing allocates nothing.
class GMovieClip : public display::Sprite {
public:
    /// The timeline must outlive the clip. Throws base::InputError when one of its textures is missing.
    explicit GMovieClip(const Timeline& timeline);

    /// After a looping animation has gone back to its loop frame.
    std::function<void()> onLoop;
    /// After any other has stopped on its last frame.
    std::function<void()> onComplete;
    /// After every other step to a new frame.
    std::function<void()> onTick;

    /// Shows the animation's first frame, stopped. An unknown name is logged and leaves the clip without one.
    void loadAnim(std::string_view name);
    /// Plays on from the frame shown.
    void play();
    void stop();
    /// Stops and forgets the animation; its last picture stays.
    void reset();

    /// -1 without an animation.
    int currFrameIndex() const { return _currFrameIndex; }

private:
    void advance();
    void loadFrame(int index);

    const Timeline& _timeline;
    /// One for each texture of the sheet.
    std::vector<display::Texture> _textures;
    std::vector<std::shared_ptr<display::Image>> _slots;
    const GAnimation* _currAnim = nullptr;
    int _currFrameIndex = -1;
    bool _playing = false;
    bool _advancing = false;
};

} // namespace game
