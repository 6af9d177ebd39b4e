#pragma once

#include "platform/ui/containers/ScrollBar.h"
#include "platform/ui/core/ScrollAxis.h"

namespace ui {

/// A window onto content that may be larger, moved by dragging, the mouse wheel and two scroll bars.
class Scroller : public Control {
public:
    /// Vertical dragging answers, and springs back, even when everything fits.
    bool alwaysScrollsVertically = false;

    /// Name a bar's style before the scroller comes onto the stage.
    ScrollBar& horizontalScrollBar() { return *_horizontal.bar; }
    ScrollBar& verticalScrollBar() { return *_vertical.bar; }

    Point scrollPosition() const { return {_horizontal.motion.position(), _vertical.motion.position()}; }
    Point maxScrollPosition() const { return {_horizontal.motion.maximum(), _vertical.motion.maximum()}; }
    void scrollTo(Point position);

protected:
    explicit Scroller(std::string_view styleName);

    LayoutGroup& content() { return *_content; }
    /// Where the content is placed, or what is in view of it, has changed.
    virtual void viewChanged() {}

    Extent measure(double availableWidth) override { return _content->preferredSize(availableWidth); }
    void draw() override;

private:
    struct Axis {
        Direction direction;
        std::shared_ptr<ScrollBar> bar;
        ScrollAxis motion;
    };
    struct Press {
        int id;
        Point start;
    };

    void handleTouch(display::Event& event);
    void follow(Axis& axis, const display::Touch& touch);
    void cancelPressesUnder(const display::Touch& touch);
    void release();
    void handleWheel(display::Event& event);
    void glide();
    void showPosition();

    std::shared_ptr<Control> _window = addPart<Control>();
    std::shared_ptr<LayoutGroup> _content = _window->add<LayoutGroup>();
    Axis _horizontal{Direction::Horizontal, addPart<ScrollBar>(styles::HORIZONTAL_SCROLL_BAR), {}};
    Axis _vertical{Direction::Vertical, addPart<ScrollBar>(styles::VERTICAL_SCROLL_BAR), {}};
    std::optional<Press> _press;
    base::Owner _gliding;
    double _glideTime = 0;
};

/// Scrolls whatever is put into content().
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(std::string_view styleName = {}) : Scroller(styleName) {}

    using Scroller::content;
};

/// Scrolls a wrapped text.
class ScrollText : public Scroller {
public:
    explicit ScrollText(std::string text = {});

    TextRenderer& textRenderer() { return *_text; }

private:
    std::shared_ptr<TextRenderer> _text;
};

} // namespace ui
