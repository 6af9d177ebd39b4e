#include "platform/ui/controls/Selection.h"

namespace ui {

void Radio::trigger() {
    for (const auto& sibling : std::vector(parent()->children()))
        if (auto* radio = dynamic_cast<Radio*>(sibling.get()))
            radio->setSelected(radio == this);
    Button::trigger();
}

TabBar::TabBar(std::vector<std::string> labels) : ButtonGroup(std::move(labels)) {
    buttonStyleName = styles::TAB;
    layout = HorizontalLayout{.horizontalAlign = Align::Justify, .verticalAlign = Align::Justify};
    addEventListener(events::TRIGGERED, this,
                     [this](display::Event& event) { setSelectedIndex(*event.dataAs<int>()); });
}

void TabBar::setSelectedIndex(int index) {
    if (update(_selectedIndex, index))
        dispatch(events::CHANGE);
}

void TabBar::refresh() {
    int index = 0;
    for (const auto& tab : buttons())
        tab->setSelected(index++ == _selectedIndex);
}

ToggleSwitch::ToggleSwitch() {
    _label->touchable = false;
    addEventListener(events::TRIGGERED, this, [this](display::Event& event) {
        event.stopped = true;
        setSelected(!_on);
    });
}

void ToggleSwitch::setSelected(bool on) {
    if (update(_on, on))
        dispatch(events::CHANGE);
}

void ToggleSwitch::refresh() {
    TextFormat format = _on ? onLabelFormat : offLabelFormat;
    format.align = TextAlign::Center;
    _label->setFormat(format);
    _label->setText(_on ? "ON" : "OFF");
}

Extent ToggleSwitch::measure(double /*availableWidth*/) {
    return enclosing(_track->preferredSize(), _thumb->preferredSize());
}

void ToggleSwitch::draw() {
    const Rect room = inner();
    const double thumbWidth = _thumb->preferredSize().width;
    _track->place(room);
    _thumb->place({_on ? room.right() - thumbWidth : room.x, room.y, thumbWidth, room.height});
    _label->place({_on ? room.x : room.x + thumbWidth, room.y, room.width - thumbWidth, room.height});
}

PageIndicator::PageIndicator(int pageCount) : _pageCount(pageCount) {
    touchGroup = true;
    takesTouches = true;
    addEventListener(display::events::TOUCH, this, &PageIndicator::handleTouch);
}

void PageIndicator::setSelectedIndex(int index) {
    if (index >= 0 && index < _pageCount && update(_selectedIndex, index))
        dispatch(events::CHANGE);
}

void PageIndicator::refresh() {
    layout = HorizontalLayout{gap, Align::Center, Align::Center};
    removeChildren(true);
    if (!normalSymbolFactory || !selectedSymbolFactory)
        return;
    for (int page = 0; page < _pageCount; ++page)
        addChild(page == _selectedIndex ? selectedSymbolFactory() : normalSymbolFactory());
}

void PageIndicator::handleTouch(display::Event& event) {
    const display::Touch* touch = event.touch(*this, display::TouchPhase::Ended);
    if (!touch || !isEnabled() || _selectedIndex >= numChildren())
        return;
    const double finger = touch->locationIn(*this).x;
    const Rect symbol = childAt(_selectedIndex).bounds();
    setSelectedIndex(_selectedIndex + (finger < symbol.x ? -1 : finger > symbol.right() ? 1 : 0));
}

} // namespace ui
