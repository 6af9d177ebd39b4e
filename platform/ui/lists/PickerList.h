#pragma once

#include "platform/ui/lists/List.h"

namespace ui {

/// A button that shows the chosen label and opens a list of all of them. Sends events::CHANGE when another is chosen.
class PickerList : public Control {
public:
    explicit PickerList(std::vector<std::string> labels);

    /// The list opens in a callout at the button; else centred, `popUpMargin` clear of the stage's edges.
    bool opensInCallout = false;
    double popUpMargin = 0;
    /// Runs on each pop-up list, after the list's own style.
    std::function<void(List&)> listInitializer;

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

protected:
    void refresh() override;

private:
    void open();
    void close();

    std::vector<std::string> _labels;
    int _selectedIndex = 0;
    std::shared_ptr<Button> _button = add<Button>("", styles::PICKER_BUTTON);
    std::weak_ptr<Control> _popUp;
};

/// A guess from the stage's size in points.
bool isTablet();

} // namespace ui
