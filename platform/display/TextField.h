#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

namespace display {

class BitmapFont;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
/// In which directions the box takes the size of its text. A box that grows horizontally does not wrap.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// Text in a registered bitmap font, wrapped at blanks inside a box and centred both ways at first.
/// Lines that are too many for the box are drawn outside it.
class TextField : public DisplayObject {
public:
    /// Throws base::InputError for an unknown font.
    TextField(double width, double height, std::string text, std::string_view fontName, double fontSize,
              Color color = WHITE);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setFont(std::string_view fontName, double fontSize);
    void setAlign(HAlign horizontal, VAlign vertical);
    void setAutoSize(AutoSize autoSize);
    /// These change the box, not the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The box of the lines, in the field's own space: the widest one by their number times the line height.
    const Rect& textBounds() const { return _textBounds; }

    Rect boundsThrough(const Matrix& transform) const override { return transform.apply(_box); }
    void paint(Painter& painter) const override;
    std::optional<Caption> caption() const override { return Caption{Caption::Kind::Text, _text}; }

private:
    void layOut();

    Rect _box;
    std::string _text;
    std::shared_ptr<const BitmapFont> _font;
    double _fontSize;
    Color _color;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    AutoSize _autoSize = AutoSize::None;
    Rect _textBounds;
    std::vector<Patch> _glyphs;
};

} // namespace display
