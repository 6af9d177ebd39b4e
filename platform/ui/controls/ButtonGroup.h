#pragma once

#include "platform/ui/controls/Button.h"

namespace ui {

/// A button for each label, in a column unless its layout is changed.
/// It sends events::TRIGGERED, not bubbling, in place of its buttons. Data: int, the button's index.
class ButtonGroup : public Control {
public:
    explicit ButtonGroup(std::vector<std::string> labels = {}, std::string_view styleName = {});

    std::string buttonStyleName{styles::GROUP_BUTTON};

    const std::vector<std::string>& labels() const { return _labels; }
    /// Made when the group first comes onto the stage.
    const std::vector<std::shared_ptr<Button>>& buttons() const { return _buttons; }

protected:
    void initialize() override;

private:
    std::vector<std::string> _labels;
    std::vector<std::shared_ptr<Button>> _buttons;
};

} // namespace ui
