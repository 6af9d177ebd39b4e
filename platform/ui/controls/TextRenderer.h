#pragma once

#include "platform/display/Image.h"
#include "platform/ui/core/Control.h"
#include "platform/ui/text/TextRaster.h"

namespace ui {

/// TrueType text, drawn at the screen's own resolution. It is the text inside every other control.
/// In more height than it needs the text is centred; what does not fit is cut off.
class TextRenderer : public Control {
public:
    explicit TextRenderer(std::string text = {}, std::string_view styleName = {});

    ByState<TextFormat> formats;
    /// Breaks lines at the control's width.
    bool wordWrap = false;
    /// Keeps a plain text on one line, which ends in an ellipsis when it is too long.
    bool ellipsis = false;
    /// The text is HTML (see parseHtml), styled by `styleSheet`.
    bool isHtml = false;
    StyleSheet styleSheet;
    std::optional<TextShadow> shadow;
    Align verticalAlign = Align::Center;

    const std::string& text() const { return _text; }
    void setText(std::string text) { update(_text, std::move(text)); }
    /// One format for every state; none leaves things as they are.
    void setFormat(const std::optional<TextFormat>& format);

    /// As of the last layout pass, and where its top left corner lies.
    const TextLayout& textLayout() const { return _textLayout; }
    Point textOrigin() const;
    /// Shows the text from this point of it on.
    void setScroll(Point scroll) { update(_scroll, scroll); }

    std::optional<display::Caption> caption() const override;

protected:
    void refresh() override;
    Extent measure(double availableWidth) override;
    void draw() override;

private:
    /// Everything besides the runs that the picture depends on.
    struct View {
        Rect room;
        Point origin;
        Point pixelsPerPoint;
        std::optional<TextShadow> shadow;

        bool operator==(const View&) const = default;
    };

    void redraw(const View& view);

    std::string _text;
    std::vector<TextRun> _runs;
    TextLayout _textLayout;
    /// The last measure, and the wrapping width that it holds for.
    std::optional<std::pair<double, Extent>> _measured;
    Point _scroll;
    std::optional<View> _drawn;
    std::shared_ptr<display::Image> _picture = add<display::Image>();
};

/// A text on its own; unlike the text inside another control, it has a default style.
class Label : public TextRenderer {
public:
    using TextRenderer::TextRenderer;
};

/// HTML text that sends events::TRIGGERED, not bubbling, when a touch ends on a link. Data: std::string, its href.
class LinkTextField : public TextRenderer {
public:
    explicit LinkTextField(std::string html = {}, std::string_view styleName = {});

private:
    void handleTouch(display::Event& event);
};

} // namespace ui
