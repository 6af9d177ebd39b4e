#include "platform/ui/controls/Button.h"

namespace ui {
namespace {

/// What an unbounded gap keeps at least.
constexpr double LEAST_OPEN_GAP = 12;

} // namespace

Button::Button(std::string label, std::string_view styleName) : Control(styleName) {
    touchGroup = true;
    takesTouches = true;
    setLabel(std::move(label));
    addEventListener(display::events::TOUCH, this, &Button::handleTouch);
    addEventListener(display::events::REMOVED_FROM_STAGE, this, &Button::cancelPress);
}

void Button::setIcon(Skin icon) {
    icons = {.normal = std::move(icon)};
    invalidate();
}

void Button::setSelected(bool selected) {
    if (update(_selected, selected))
        dispatch(events::CHANGE);
}

void Button::cancelPress() {
    _touchId.reset();
    update(_down, false);
}

void Button::trigger() {
    if (isToggle)
        setSelected(!_selected);
    dispatchBubbling(events::TRIGGERED);
}

void Button::handleTouch(display::Event& event) {
    using display::TouchPhase;
    const display::Touch* touch = event.touch(*this);
    if (!touch || touch->phase == TouchPhase::Hover)
        return;
    if (!isEnabled()) {
        cancelPress();
        return;
    }
    if (!_touchId && touch->phase == TouchPhase::Began)
        _touchId = touch->id;
    if (_touchId != touch->id)
        return;
    const bool inside = touch->phase == TouchPhase::Began || touchArea().contains(touch->locationIn(*this));
    update(_down, inside);
    if (touch->phase == TouchPhase::Ended) {
        cancelPress();
        if (inside)
            trigger();
    }
}

void Button::refresh() {
    _label->setFormat(labelFormats.pick(state(), _selected));
    _label->visible = !label().empty();
    showIn(*_icon, icons.pick(state(), _selected));
}

double Button::leastGap() const {
    if (!_label->visible || !_icon->skins.normal)
        return 0;
    return gap == UNBOUNDED ? LEAST_OPEN_GAP : gap;
}

Extent Button::measure(double availableWidth) {
    const Extent icon = _icon->preferredSize();
    const Extent text = _label->visible ? _label->preferredSize() : Extent{};
    return enclosing({icon.width + leastGap() + text.width, std::max(icon.height, text.height)},
                     Control::measure(availableWidth));
}

void Button::placeFace(const Rect& room) {
    const Extent icon = _icon->preferredSize();
    Extent text = _label->visible ? _label->preferredSize() : Extent{};
    text.width = std::clamp(room.width - icon.width - leastGap(), 0.0, text.width);
    const double length = gap == UNBOUNDED ? room.width : icon.width + leastGap() + text.width;
    const double left = room.x + alignedOffset(horizontalAlign, room.width - length);
    const auto frame = [&](Extent size, bool atRight, Point offset) {
        return Rect{(atRight ? left + length - size.width : left) + offset.x,
                    room.center().y - size.height / 2 + offset.y, size.width, size.height};
    };
    _icon->place(frame(icon, iconAtRight, {}));
    _label->place(frame(text, !iconAtRight, labelOffset));
}

} // namespace ui
