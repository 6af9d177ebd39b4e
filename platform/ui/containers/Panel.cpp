/*
 * Lays out a title between two item groups, and stacks such a header above a scrolling body.
 */
#include "platform/ui/containers/Panel.h"

namespace ui {

Header::Header(std::string title, std::string_view styleName) : Control(styleName) {
    layout = AnchorLayout{};
    _leftItems->anchors = {.left = 0, .verticalCenter = 0};
    _title->anchors = {.horizontalCenter = 0, .verticalCenter = 0};
    _rightItems->anchors = {.right = 0, .verticalCenter = 0};
    _title->setText(std::move(title));
}

void Header::refresh() {
    // Set anew at each refresh, since `gap` can change after construction.
    _leftItems->layout = _rightItems->layout = HorizontalLayout{.gap = gap, .verticalAlign = Align::Center};
}

Extent Header::measure(double /*availableWidth*/) {
    const Extent side = enclosing(_leftItems->preferredSize(), _rightItems->preferredSize());
    const Extent text = _title->preferredSize();
    // The wider side counts twice, which keeps the centred title clear of both: a title of 100,
    // sides of 30 and 50 and a titleGap of 10 need 100 + 2 * (50 + 10) = 220.
    return {text.width + (side.width > 0 ? 2 * (side.width + titleGap) : 0), std::max(text.height, side.height)};
}

Panel::Panel(std::string title, std::string_view headerStyleName)
    : _header(add<Header>(std::move(title), headerStyleName)) {
    layout = VerticalLayout{.horizontalAlign = Align::Justify};
    content().layout = VerticalLayout{.horizontalAlign = Align::Justify};
    _body->stretch = true;
}

} // namespace ui
