#pragma once

#include "platform/ui/controls/Button.h"

namespace ui {

/// A thumb that shows which part of something longer is in view; hidden when all of it is.
/// Dragging the thumb sends events::CHANGE. Data: double, the position asked for.
class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string_view styleName = {});

    Direction direction = Direction::Vertical;

    Button& thumb() { return *_thumb; }
    /// `position` runs from 0 to `maximum`; `page` is the length in view.
    void show(double position, double maximum, double page);

protected:
    Extent measure(double /*availableWidth*/) override { return _thumb->preferredSize(); }
    void draw() override;

private:
    void handleThumbTouch(display::Event& event);
    /// How far the thumb can move.
    double travel();

    double _position = 0;
    double _maximum = 0;
    double _page = 0;
    double _grip = 0;
    std::shared_ptr<Button> _thumb = addPart<Button>("", styles::SCROLL_BAR_THUMB);
};

} // namespace ui
