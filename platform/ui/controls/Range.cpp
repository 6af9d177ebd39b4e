#include "platform/ui/controls/Range.h"

#include "platform/base/Text.h"

#include <cmath>

namespace ui {

void RangeControl::setValue(double value) {
    if (step > 0)
        value = minimum + std::round((value - minimum) / step) * step;
    if (update(_value, std::max(minimum, std::min(value, maximum))))
        dispatch(events::CHANGE);
}

void ProgressBar::draw() {
    Rect frame = inner();
    frame.width = std::lerp(_fill->preferredSize().width, frame.width, fraction());
    _fill->place(frame);
}

Slider::Slider() {
    addEventListener(display::events::TOUCH, this, &Slider::handleTouch);
}

Extent Slider::measure(double /*availableWidth*/) {
    return enclosing(_minimumTrack->preferredSize(), _thumb->preferredSize());
}

void Slider::draw() {
    const bool horizontal = direction == Direction::Horizontal;
    const Rect room = along(direction, inner());
    const double thumbLength = along(direction, _thumb->preferredSize()).width;
    const double before = (room.width - thumbLength) * (horizontal ? fraction() : 1 - fraction());
    const double split = before + thumbLength / 2;
    const auto put = [&](Button& part, double start, double length) {
        part.place(along(direction, Rect{room.x + start, room.y, length, room.height}));
    };
    put(horizontal ? *_minimumTrack : *_maximumTrack, 0, split);
    put(horizontal ? *_maximumTrack : *_minimumTrack, split, room.width - split);
    put(*_thumb, before, thumbLength);
}

void Slider::handleTouch(display::Event& event) {
    const display::Touch* touch = event.touch(*this);
    const Rect room = along(direction, inner());
    const double thumbLength = along(direction, _thumb->preferredSize()).width;
    if (!touch || touch->phase == display::TouchPhase::Hover || !isEnabled() || room.width <= thumbLength)
        return;
    const double finger = along(direction, touch->locationIn(*this)).x - room.x - thumbLength / 2;
    const double share = finger / (room.width - thumbLength);
    setValue(std::lerp(minimum, maximum, direction == Direction::Horizontal ? share : 1 - share));
}

NumericStepper::NumericStepper() {
    layout = HorizontalLayout{.verticalAlign = Align::Justify};
    _input->stretch = true;
    _decrement->addEventListener(events::TRIGGERED, this, [this] { setValue(value() - step); });
    _increment->addEventListener(events::TRIGGERED, this, [this] { setValue(value() + step); });
}

void NumericStepper::refresh() {
    _input->setText(base::numberToText(value()));
}

} // namespace ui
