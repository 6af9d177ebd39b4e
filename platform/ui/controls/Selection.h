#pragma once

#include "platform/ui/controls/ButtonGroup.h"

namespace ui {

class Check : public Button {
public:
    explicit Check(std::string label = {}) : Button(std::move(label)) { isToggle = true; }
};

/// A tap selects it and deselects the other radios of its parent.
class Radio : public Button {
public:
    using Button::Button;

protected:
    void trigger() override;
};

/// A row of buttons of which one is selected. Sends events::CHANGE when that becomes another.
class TabBar : public ButtonGroup {
public:
    explicit TabBar(std::vector<std::string> labels);

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

protected:
    void refresh() override;

private:
    int _selectedIndex = 0;
};

/// A thumb at the right end of its track when on, at the left when off. A tap flips it and sends events::CHANGE.
class ToggleSwitch : public Control {
public:
    ToggleSwitch();

    TextFormat onLabelFormat;
    TextFormat offLabelFormat;

    bool isSelected() const override { return _on; }
    void setSelected(bool on);

protected:
    void refresh() override;
    Extent measure(double availableWidth) override;
    void draw() override;

private:
    bool _on = false;
    std::shared_ptr<Button> _track = addPart<Button>("", styles::SWITCH_ON_TRACK);
    std::shared_ptr<TextRenderer> _label = addPart<TextRenderer>();
    std::shared_ptr<Button> _thumb = addPart<Button>("", styles::SWITCH_THUMB);
};

/// A symbol for each page. A tap before or after the selected one moves a page that way and sends events::CHANGE.
class PageIndicator : public Control {
public:
    explicit PageIndicator(int pageCount);

    using SymbolFactory = std::function<std::shared_ptr<display::DisplayObject>()>;
    SymbolFactory normalSymbolFactory;
    SymbolFactory selectedSymbolFactory;
    double gap = 0;

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

protected:
    void refresh() override;

private:
    void handleTouch(display::Event& event);

    int _pageCount;
    int _selectedIndex = 0;
};

} // namespace ui
