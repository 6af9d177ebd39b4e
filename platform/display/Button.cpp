/*
 * Shows a texture and an optional label on an inner sprite, and turns touches into a press that
 * ends in a trigger. The look of a press is set in showPressed(), which shrinks the inner sprite
 * and leaves the button's own position and scale alone.
 */
#include "platform/display/Button.h"

#include "platform/display/TextField.h"

namespace display {
namespace {

constexpr double LABEL_SIZE = 20;
/// How far a finger may slip off a button that stays pressed.
constexpr double SLACK = 50;

} // namespace

Button::Button(const Texture& upState, const std::string& text, Texture downState)
    : _upState(upState), _downState(std::move(downState)), _face{0, 0, upState.width(), upState.height()},
      _contents(add<Sprite>()), _background(_contents->add<Image>(upState)) {
    if (!text.empty())
        _contents->add<TextField>(_face.width, _face.height, text, "", LABEL_SIZE);
    touchGroup = true;
    useHandCursor = true;
    addEventListener(events::TOUCH, this, &Button::handlePress);
}

void Button::setUpState(Texture texture) {
    _upState = std::move(texture);
    showPressed(_pressed);
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    useHandCursor = enabled;
    _contents->alpha = enabled ? 1 : alphaWhenDisabled;
    // Drops a press under way, so its release triggers nothing.
    showPressed(false);
}

void Button::handlePress(Event& event) {
    const Touch* touch = event.touch(*this);
    if (!touch || !_enabled)
        return;

    if (touch->phase == TouchPhase::Began) {
        showPressed(true);
    } else if (touch->phase == TouchPhase::Moved) {
        const Rect box = stageTransform().apply(_face);
        // In stage points: a 100x40 face at (200, 100) can be held from 150 to 350 across and from
        // 50 to 190 down.
        const Rect reach{box.x - SLACK, box.y - SLACK, box.width + 2 * SLACK, box.height + 2 * SLACK};
        // Once the finger has left this reach, moving back does not press again.
        showPressed(_pressed && reach.contains(touch->position));
    } else if (touch->phase == TouchPhase::Ended && _pressed) {
        // Released before the event, so listeners find the button up.
        showPressed(false);
        dispatchBubbling(events::TRIGGERED);
    }
}

void Button::showPressed(bool pressed) {
    _pressed = pressed;
    _background->setTexture(pressed && _downState ? _downState : _upState);
    // The down texture may differ in size from the face.
    _background->resize(_face.width, _face.height);

    const double scale = pressed ? scaleWhenDown : 1;
    _contents->setScale(scale);
    // Keeps the shrunk contents centred: at scale 0.9 a width of 100 gives an offset of 5.
    _contents->setPosition(_face.width * (1 - scale) / 2, _face.height * (1 - scale) / 2);
}

} // namespace display
