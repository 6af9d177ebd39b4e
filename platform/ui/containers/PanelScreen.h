/*
 * Adds a panel to a screen and justifies it both ways, so that it follows the size that the
 * navigator gives the screen.
 */
#pragma once

#include "platform/ui/containers/Navigator.h"
#include "platform/ui/containers/Panel.h"

namespace ui {

/// A screen that one panel fills.
class PanelScreen : public Screen {
public:
    explicit PanelScreen(std::string title = {}) : _panel(add<Panel>(std::move(title))) {
        layout = VerticalLayout{.horizontalAlign = Align::Justify, .verticalAlign = Align::Justify};
    }

    Panel& panel() { return *_panel; }

private:
    std::shared_ptr<Panel> _panel;
};

} // namespace ui
