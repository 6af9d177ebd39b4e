/*
 * Turns a tap into a mute request, bubbling if so constructed; the picture changes only when
 * update() is called.
 */
#include "game/hud/MuteButton.h"

#include "game/Events.h"

namespace game {

MuteButton::MuteButton(bool muted, bool bubbles) : GameButton("btn_mute") {
    update(muted);
    onTouchEnded(this, [this, bubbles] { bubbles ? dispatchBubbling(events::MUTE) : dispatch(events::MUTE); });
}

void MuteButton::update(bool muted) {
    setUpState(Assets::getTexture(muted ? "btn_mute_on" : "btn_mute"));
}

} // namespace game
