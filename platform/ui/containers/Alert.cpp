/*
 * Builds an alert from a panel, a message and a button row; whichever button is pressed, close()
 * takes it down.
 */
#include "platform/ui/containers/Alert.h"

#include "platform/ui/containers/PopUp.h"

namespace ui {

Alert::Alert(std::string message, std::string title, std::vector<std::string> buttonLabels)
    : Panel(std::move(title), styles::ALERT_HEADER),
      _message(content().add<TextRenderer>(std::move(message), styles::ALERT_MESSAGE)),
      _buttons(add<ButtonGroup>(std::move(buttonLabels), styles::ALERT_BUTTON_GROUP)) {
    _buttons->addEventListener(events::TRIGGERED, this, &Alert::close);
}

void Alert::close(display::Event& event) {
    removePopUp(*this);
    // The event carries the pressed button's index, which is turned into its label here.
    dispatch(events::CLOSE, _buttons->labels().at(*event.dataAs<int>()));
    dispose();
}

} // namespace ui
