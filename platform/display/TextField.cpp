/*
 * Turns a string into placed glyph patches that paint() only has to hand on. Every setter ends in
 * layOut(), except setText() when the text is unchanged; it breaks the lines, sizes the box,
 * aligns the text and rebuilds the patches from nothing. The helpers above it measure in the
 * font's own points, and layOut() does the scaling to the field's points.
 */
#include "platform/display/TextField.h"

#include "platform/base/Text.h"
#include "platform/display/BitmapFont.h"

#include <algorithm>
#include <limits>

namespace display {
namespace {

/// Calls `place(glyph, x)` for each glyph of a line and returns the line's width, in the font's own points.
template <typename Place>
double setLine(const BitmapFont& font, std::u32string_view line, Place place) {
    double pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = font.glyph(character);
        if (!glyph)
            continue;
        // Kerning belongs to a pair, so it moves the pen before the glyph is placed. A character
        // that the font lacks takes no room and leaves `previous` alone, so its neighbours are
        // kerned with each other.
        pen += font.kerning(previous, character);
        place(*glyph, pen);
        pen += glyph->advance;
        previous = character;
    }
    return pen;
}

// Goes through setLine() so that a measured line is exactly as wide as a drawn one.
double lineWidth(const BitmapFont& font, std::u32string_view line) {
    return setLine(font, line, [](const BitmapFont::Glyph&, double) {});
}

/// How much of a paragraph goes on its first line: whole words, or as much as fits of one that is too long.
std::size_t firstLineLength(const BitmapFont& font, std::u32string_view paragraph, double width) {
    if (lineWidth(font, paragraph) <= width)
        return paragraph.size();
    // One character is taken even if the box is narrower than that; otherwise breakLines() would
    // make no progress and never end.
    std::size_t fitting = 1;
    while (fitting < paragraph.size() && lineWidth(font, paragraph.substr(0, fitting + 1)) <= width)
        ++fitting;
    // The search starts at the first character that does not fit, since a blank there costs
    // nothing: "ab cd" with room for two characters breaks at 2 and keeps "ab" whole. A blank at 0
    // would give an empty line, so then the word is cut.
    const std::size_t blank = paragraph.rfind(U' ', fitting);
    return blank == std::u32string_view::npos || blank == 0 ? fitting : blank;
}

std::vector<std::u32string_view> breakLines(const BitmapFont& font, std::u32string_view text, double width) {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        const std::size_t length = firstLineLength(font, text.substr(0, text.find(U'\n')), width);
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
        // Only the one character that ended the line goes. "a\n\nb" thus gives three lines with an
        // empty one in the middle, while a newline at the very end adds none.
        if (text.starts_with(U'\n') || text.starts_with(U' '))
            text.remove_prefix(1);
    }
    return lines;
}

// A size of 60 in a room of 100 starts at 0, 20 or 40. A size above the room gives a negative
// start for centre and end, so the text sticks out there.
template <typename Align>
double alignedStart(Align align, double room, double size) {
    // Both alignments count start, centre, end.
    return (room - size) * static_cast<int>(align) / 2;
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string_view fontName, double fontSize,
                     Color color)
    : _box{0, 0, width, height}, _text(std::move(text)), _font(BitmapFont::named(fontName)), _fontSize(fontSize),
      _color(color) {
    layOut();
}

void TextField::setText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    layOut();
}

void TextField::setFont(std::string_view fontName, double fontSize) {
    _font = BitmapFont::named(fontName);
    _fontSize = fontSize;
    layOut();
}

void TextField::setAlign(HAlign horizontal, VAlign vertical) {
    _hAlign = horizontal;
    _vAlign = vertical;
    layOut();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    layOut();
}

void TextField::setWidth(double width) {
    _box.width = width;
    layOut();
}

void TextField::setHeight(double height) {
    _box.height = height;
    layOut();
}

void TextField::paint(Painter& painter) const {
    for (const Patch& glyph : _glyphs)
        painter.paint(glyph);
}

void TextField::layOut() {
    const bool growsAcross = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both;
    const bool growsDown = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both;
    const double scale = _fontSize / _font->size;
    const double lineHeight = _font->lineHeight * scale;
    const std::u32string characters = base::decodeUtf8(_text);
    // The box is divided by the scale because lines are measured in the font's points. With an
    // infinite width only newlines break a line.
    const auto lines =
        breakLines(*_font, characters, growsAcross ? std::numeric_limits<double>::infinity() : _box.width / scale);

    _textBounds = {.height = lineHeight * static_cast<double>(lines.size())};
    for (const auto line : lines)
        _textBounds.width = std::max(_textBounds.width, lineWidth(*_font, line) * scale);
    // The box must have its final size before anything is aligned in it. In a direction that
    // grows, the room equals the text and the start is 0.
    if (growsAcross)
        _box.width = _textBounds.width;
    if (growsDown)
        _box.height = _textBounds.height;
    _textBounds.x = alignedStart(_hAlign, _box.width, _textBounds.width);
    _textBounds.y = alignedStart(_vAlign, _box.height, _textBounds.height);

    _glyphs.clear();
    double top = _textBounds.y;
    for (const auto line : lines) {
        // Each line is aligned by its own width, not just the block by its widest line.
        const double left = alignedStart(_hAlign, _box.width, lineWidth(*_font, line) * scale);
        setLine(*_font, line, [&](const BitmapFont::Glyph& glyph, double pen) {
            const Rect area{left + (pen + glyph.offset.x) * scale, top + glyph.offset.y * scale,
                            glyph.texture.width() * scale, glyph.texture.height() * scale};
            _glyphs.push_back({.area = area, .texture = glyph.texture, .color = _color, .smoothing = _font->smoothing});
        });
        top += lineHeight;
    }
}

} // namespace display
