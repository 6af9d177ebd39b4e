#pragma once

#include "platform/ui/text/TextFormat.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace ui {

class Font;

/// Where every character of a text stands, in points from the text's top left corner.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        std::size_t run;
        /// None for white space and control characters, which leave no ink.
        Font* font;
        double x;
        double advance;
    };
    /// The glyphs from `begin` up to `end`, a closing space or newline included.
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// Without closing spaces.
        double width;
        double top;
        double height;
        double baseline;
        /// How far the alignment has moved the line.
        double indent = 0;
    };

    static constexpr double NO_WRAP = std::numeric_limits<double>::infinity();

    /// Breaks at newlines, and between words to stay within `wrapWidth`; a word that is wider is cut. There is always
    /// a line, which is as high as the last run's format when it is empty.
    explicit TextLayout(std::vector<TextRun> runs = {}, double wrapWidth = NO_WRAP);

    /// Places the lines within a box of that width, as their formats say.
    void align(double boxWidth);

    double width() const;
    double height() const { return _lines.back().top + _lines.back().height; }
    const std::vector<TextRun>& runs() const { return _runs; }
    /// One for each character.
    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    const std::vector<Line>& lines() const { return _lines; }
    std::string plainText() const;

    /// The line of the caret before the character `index`.
    const Line& lineOf(std::size_t index) const;
    double caretX(std::size_t index) const;
    /// The caret position nearest to a point.
    std::size_t caretAt(double x, double y) const;
    /// The address of the link under a point, or empty.
    std::string linkAt(double x, double y) const;

private:
    void measureGlyphs();
    std::size_t lineEnd(std::size_t begin, double wrapWidth) const;
    void addLine(std::size_t begin, std::size_t end);
    const TextFormat& formatAt(std::size_t index) const;
    const Line& lineAt(double y) const;

    std::vector<TextRun> _runs;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
};

/// The text on one line, its end replaced by an ellipsis where it would be wider than `width`.
std::string shortened(std::string_view text, const TextFormat& format, double width);

} // namespace ui
