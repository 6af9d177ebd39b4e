/*
 * Breaks formatted runs into lines and answers where each character stands. The constructor
 * measures all the glyphs first, kerning included, then cuts them into lines whose x positions
 * start at 0. align() shifts those positions afterwards, and the caret and link queries read them.
 * There is one glyph for each character, so glyph indices serve as caret positions too.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/base/Text.h"
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The same for every font, as shares of its size, so that a layout does not hang on a font file's own leading.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.93;

} // namespace

TextLayout::TextLayout(std::vector<TextRun> runs, double wrapWidth) : _runs(std::move(runs)) {
    if (_runs.empty())
        _runs.emplace_back();
    measureGlyphs();
    // lineEnd() takes at least one glyph per line, even one wider than the wrap width, so the loop
    // always advances.
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = _lines.back().end)
        addLine(begin, lineEnd(begin, wrapWidth));
    // A closing newline belongs to the line it ends, so the caret after it needs an empty line of
    // its own.
    if (_glyphs.empty() || _glyphs.back().character == U'\n')
        addLine(_glyphs.size(), _glyphs.size());
}

void TextLayout::measureGlyphs() {
    for (std::size_t run = 0; run < _runs.size(); ++run) {
        const TextFormat& format = _runs[run].format;
        for (const char32_t character : _runs[run].text) {
            if (character < U' ') {
                _glyphs.push_back({character, run, nullptr, 0, 0});
                continue;
            }
            Font& font = Font::find(format, character);
            Font* ink = character == U' ' ? nullptr : &font;
            // Kerning widens or narrows the glyph before, so it must be added before the new one
            // is pushed. Spaces have no font here and so break the pairing.
            if (ink && !_glyphs.empty() && _glyphs.back().font == ink)
                _glyphs.back().advance += font.kerning(_glyphs.back().character, character) * format.size;
            _glyphs.push_back({character, run, ink, 0, font.advance(character) * format.size});
        }
    }
}

std::size_t TextLayout::lineEnd(std::size_t begin, double wrapWidth) const {
    double pen = 0;
    std::size_t wordStart = begin;
    for (std::size_t index = begin; index < _glyphs.size(); ++index) {
        const Glyph& glyph = _glyphs[index];
        pen += glyph.advance;
        if (glyph.character == U'\n')
            return index + 1;
        // Spaces may hang over the edge. With a width of 50 and characters 10 wide, "aaa bbb"
        // passes it at the second 'b' and breaks at 4, after the space. A lone word of 7 is cut
        // after 5.
        if (glyph.character == U' ')
            wordStart = index + 1;
        else if (pen > wrapWidth && index > begin)
            return wordStart > begin ? wordStart : index;
    }
    return _glyphs.size();
}

void TextLayout::addLine(std::size_t begin, std::size_t end) {
    double size = formatAt(begin).size;
    double pen = 0;
    double inked = 0;
    for (std::size_t index = begin; index < end; ++index) {
        Glyph& glyph = _glyphs[index];
        glyph.x = pen;
        pen += glyph.advance;
        if (glyph.font) {
            inked = pen;
            size = std::max(size, formatAt(index).size);
        }
    }
    // Needs the line before to be in place already. At size 12 a line is 14 high, 14.4 being
    // rounded, so the next top is 14 and tops stay whole.
    const double top = _lines.empty() ? 0 : height();
    _lines.push_back({begin, end, inked, top, std::round(size * LINE_HEIGHT), top + size * BASELINE});
}

void TextLayout::align(double boxWidth) {
    for (Line& line : _lines) {
        const TextAlign alignment = formatAt(line.begin).align;
        const double spare = std::max(0.0, boxWidth - line.width);
        const double indent = alignment == TextAlign::Left ? 0 : alignment == TextAlign::Center ? spare / 2 : spare;
        for (std::size_t index = line.begin; index < line.end; ++index)
            _glyphs[index].x += indent - line.indent;
        line.indent = indent;
    }
}

double TextLayout::width() const {
    return std::ranges::max(_lines, {}, &Line::width).width;
}

std::string TextLayout::plainText() const {
    std::string text;
    for (const TextRun& run : _runs)
        text += base::encodeUtf8(run.text);
    return text;
}

const TextFormat& TextLayout::formatAt(std::size_t index) const {
    return (index < _glyphs.size() ? _runs[_glyphs[index].run] : _runs.back()).format;
}

const TextLayout::Line& TextLayout::lineOf(std::size_t index) const {
    // A position at a line's end counts as the next line's start. The last line is left out of the
    // search and so becomes the answer for the position after all the text.
    return *std::ranges::upper_bound(_lines.begin(), _lines.end() - 1, index, {}, &Line::end);
}

const TextLayout::Line& TextLayout::lineAt(double y) const {
    // Points above the text give the first line and points below it the last, because the search
    // begins at the second.
    return *std::prev(std::ranges::upper_bound(_lines.begin() + 1, _lines.end(), y, {}, &Line::top));
}

double TextLayout::caretX(std::size_t index) const {
    if (index < _glyphs.size())
        return _glyphs[index].x;
    const Line& last = _lines.back();
    return last.begin == last.end ? last.indent : _glyphs.back().x + _glyphs.back().advance;
}

std::size_t TextLayout::caretAt(double x, double y) const {
    const Line& line = lineAt(y);
    // The place after a line's last character belongs to the next line.
    const std::size_t last = &line == &_lines.back() ? line.end : line.end - 1;
    std::size_t index = line.begin;
    // Passing a glyph's middle puts the caret behind it: with glyphs 10 wide, x = 14 gives
    // position 1.
    while (index < last && x > _glyphs[index].x + _glyphs[index].advance / 2)
        ++index;
    return index;
}

std::string TextLayout::linkAt(double x, double y) const {
    if (y < 0 || y >= height())
        return {};
    const Line& line = lineAt(y);
    for (std::size_t index = line.begin; index < line.end; ++index) {
        const Glyph& glyph = _glyphs[index];
        if (x >= glyph.x && x < glyph.x + glyph.advance)
            return _runs[glyph.run].href;
    }
    return {};
}

std::string shortened(std::string_view text, const TextFormat& format, double width) {
    constexpr char32_t ELLIPSIS = U'\u2026';
    std::u32string line = base::decodeUtf8(text);
    std::ranges::replace(line, U'\n', U' ');
    const TextLayout whole({{line, format, {}}});
    if (whole.width() <= width)
        return base::encodeUtf8(line);

    // Characters stay while their right edge fits beside the ellipsis. With ten of 10 each, an
    // equally wide ellipsis and a width of 75, the room is 65 and six remain. Where not even the
    // ellipsis fits, it stands alone.
    const double room = width - Font::find(format, ELLIPSIS).advance(ELLIPSIS) * format.size;
    const auto firstCut = std::ranges::find_if(
        whole.glyphs(), [room](const TextLayout::Glyph& glyph) { return glyph.x + glyph.advance > room; });
    line.resize(firstCut - whole.glyphs().begin());
    return base::encodeUtf8(line + ELLIPSIS);
}

} // namespace ui
