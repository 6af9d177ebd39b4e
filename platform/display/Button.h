#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace display {

/// A picture that answers a press. It sends events::TRIGGERED when it is released inside.
class Button : public Sprite {
public:
    /// A text is drawn in the first registered font. Without a down state the up state serves.
    explicit Button(const Texture& upState, const std::string& text = "", Texture downState = {});

    double scaleWhenDown = 0.9;
    double alphaWhenDisabled = 0.5;

    const Texture& upState() const { return _upState; }
    /// The button keeps its size.
    void setUpState(Texture texture);
    void setSmoothing(Smoothing smoothing) { _background->smoothing = smoothing; }

    /// A disabled button does not answer presses, but listeners of its touches still hear them.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

private:
    void handlePress(Event& event);
    void showPressed(bool pressed);

    Texture _upState;
    Texture _downState;
    Rect _face;
    std::shared_ptr<Sprite> _contents;
    std::shared_ptr<Image> _background;
    bool _enabled = true;
    bool _pressed = false;
};

} // namespace display
