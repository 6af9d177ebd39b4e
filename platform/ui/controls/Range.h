#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

namespace ui {

/// A number between two limits. Sends events::CHANGE when it changes.
class RangeControl : public Control {
public:
    double minimum = 0;
    double maximum = 100;
    /// Values lie a whole number of steps above the minimum; 0 allows any.
    double step = 1;

    double value() const { return _value; }
    void setValue(double value);

protected:
    /// From 0 at the minimum to 1 at the maximum.
    double fraction() const { return maximum > minimum ? (_value - minimum) / (maximum - minimum) : 0; }

private:
    double _value = 0;
};

class ProgressBar : public RangeControl {
public:
    ByState<Skin> fillSkins;

protected:
    void refresh() override { showIn(*_fill, fillSkins.pick(state(), false)); }
    void draw() override;

private:
    std::shared_ptr<Control> _fill = addPart<Control>();
};

/// A thumb that follows a touch along two tracks. The minimum is at the left, or at the bottom.
class Slider : public RangeControl {
public:
    Slider();

    Direction direction = Direction::Horizontal;

    Button& minimumTrack() { return *_minimumTrack; }
    Button& maximumTrack() { return *_maximumTrack; }

protected:
    Extent measure(double availableWidth) override;
    void draw() override;

private:
    void handleTouch(display::Event& event);

    std::shared_ptr<Button> _minimumTrack = addPart<Button>("", styles::SLIDER_MINIMUM_TRACK);
    std::shared_ptr<Button> _maximumTrack = addPart<Button>("", styles::SLIDER_MAXIMUM_TRACK);
    std::shared_ptr<Button> _thumb = addPart<Button>("", styles::SLIDER_THUMB);
};

/// The value between a button that lowers it by a step and one that raises it.
class NumericStepper : public RangeControl {
public:
    NumericStepper();

    Button& decrementButton() { return *_decrement; }
    Button& incrementButton() { return *_increment; }

protected:
    void refresh() override;

private:
    std::shared_ptr<Button> _decrement = add<Button>();
    std::shared_ptr<TextInput> _input = add<TextInput>(styles::STEPPER_INPUT);
    std::shared_ptr<Button> _increment = add<Button>();
};

} // namespace ui
