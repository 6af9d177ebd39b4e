#pragma once

#include "platform/ui/containers/Panel.h"
#include "platform/ui/controls/ButtonGroup.h"

namespace ui {

/// A title, a message and a row of buttons, for addPopUp(). Any button takes it off the stage, sends events::CLOSE
/// and then disposes it.
class Alert : public Panel {
public:
    Alert(std::string message, std::string title, std::vector<std::string> buttonLabels);

    TextRenderer& message() { return *_message; }
    ButtonGroup& buttonGroup() { return *_buttons; }

private:
    void close(display::Event& event);

    std::shared_ptr<TextRenderer> _message;
    std::shared_ptr<ButtonGroup> _buttons;
};

} // namespace ui
