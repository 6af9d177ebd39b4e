#include "platform/ui/controls/ButtonGroup.h"

namespace ui {

ButtonGroup::ButtonGroup(std::vector<std::string> labels, std::string_view styleName)
    : Control(styleName), _labels(std::move(labels)) {
    layout = VerticalLayout{.horizontalAlign = Align::Justify};
}

void ButtonGroup::initialize() {
    for (const std::string& label : _labels) {
        const int index = static_cast<int>(_buttons.size());
        _buttons.push_back(add<Button>(label, buttonStyleName));
        _buttons.back()->addEventListener(events::TRIGGERED, this, [this, index](display::Event& event) {
            event.stopped = true;
            dispatch(events::TRIGGERED, index);
        });
    }
}

} // namespace ui
