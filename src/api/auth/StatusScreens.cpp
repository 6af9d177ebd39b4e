/*
 * Lays out the two connection screens as a centred column headed by a picture. The second adds a
 * button below it that only reports true to the callback, so reconnecting is up to whoever set
 * that callback.
 */
#include "api/auth/StatusScreens.h"

#include "api/screens/Widgets.h"

namespace api::auth {
namespace {

void showInColumn(ui::Control& screen, std::string_view textureName) {
    screen.layout = ui::VerticalLayout{FORM_PADDING, ui::Align::Center, ui::Align::Center};
    screen.padding = {.right = FORM_PADDING, .bottom = FORM_PADDING, .left = FORM_PADDING};
    screen.addChild(makePicture(textureName));
}

} // namespace

void Connecting::initialize() {
    showInColumn(*this, "connecting");
}

void NotConnected::initialize() {
    showInColumn(*this, "not-connected");
    addChild(makeButton("reconnect", [this] { callback(true); }));
}

} // namespace api::auth
