#pragma once

#include "platform/ui/controls/TextRenderer.h"

namespace ui {

/// A skin with a label and an icon. It follows one touch at a time, and sends events::TRIGGERED, which bubbles, when
/// that is released inside it.
class Button : public Control {
public:
    explicit Button(std::string label = {}, std::string_view styleName = {});

    ByState<TextFormat> labelFormats;
    ByState<Skin> icons;
    /// Between icon and label; UNBOUNDED sends them to opposite ends.
    double gap = 0;
    bool iconAtRight = false;
    Align horizontalAlign = Align::Center;
    Point labelOffset;
    /// A tap selects or deselects it.
    bool isToggle = false;

    const std::string& label() const { return _label->text(); }
    void setLabel(std::string label) { _label->setText(std::move(label)); }
    TextRenderer& labelRenderer() { return *_label; }
    /// One icon for every state. Scale it first.
    void setIcon(Skin icon);

    bool isSelected() const override { return _selected; }
    /// Sends events::CHANGE when it is one.
    void setSelected(bool selected);

    State state() const override { return _down && isEnabled() ? State::Down : Control::state(); }
    void cancelPress() override;

protected:
    /// What a completed tap does.
    virtual void trigger();

    void refresh() override;
    Extent measure(double availableWidth) override;
    void draw() override { placeFace(inner()); }
    /// Lays out the icon and the label.
    void placeFace(const Rect& room);

private:
    void handleTouch(display::Event& event);
    double leastGap() const;

    std::shared_ptr<Control> _icon = addPart<Control>();
    std::shared_ptr<TextRenderer> _label = addPart<TextRenderer>();
    std::optional<int> _touchId;
    bool _down = false;
    bool _selected = false;
};

} // namespace ui
