/*
 * Turns a string into styled runs, lays them out and shows them as one texture in a child image.
 * Each layout pass goes through refresh(), which rebuilds the runs and drops the caches when they
 * differ, then measure() where a size is asked for, then draw(). Layout is redone for new runs or
 * a new room, and the picture for those or for a new origin, pixel density or shadow.
 * LinkTextField uses the same layout and origin to find the link under a touch.
 */
#include "platform/ui/controls/TextRenderer.h"

#include "platform/base/Text.h"
#include "platform/display/Display.h"
#include "platform/ui/text/Html.h"

#include <cmath>

namespace ui {
namespace {

/// Points around the text's box, for overhanging letters and the shadow.
constexpr double BLEED = 2;
/// The largest texture that every GPU takes.
constexpr double MAX_PIXELS = 4096;

} // namespace

TextRenderer::TextRenderer(std::string text, std::string_view styleName) : Control(styleName), _text(std::move(text)) {
    _picture->snapToPixels = true;
    addEventListener(display::events::ADDED_TO_STAGE, this,
                     [this] { stage()->addEventListener(display::events::RESIZE, this, &TextRenderer::invalidate); });
}

void TextRenderer::setFormat(const std::optional<TextFormat>& format) {
    if (format)
        update(formats.normal, format);
}

// Text taller than the room has no spare height, so it starts at the top whatever the alignment.
// Centred text 30 high in a room of 40 starts 5 below the room's top, before the scroll is taken
// off.
Point TextRenderer::textOrigin() const {
    const Rect room = inner();
    const double spare = std::max(0.0, room.height - _textLayout.height());
    return Point{room.x, room.y + alignedOffset(verticalAlign, spare)} - _scroll;
}

std::optional<display::Caption> TextRenderer::caption() const {
    return display::Caption{display::Caption::Kind::Text, _textLayout.plainText()};
}

void TextRenderer::refresh() {
    const TextFormat format = formats.pick(state(), false).value_or(TextFormat{});
    auto runs = isHtml ? parseHtml(_text, format, styleSheet) : std::vector<TextRun>{{base::decodeUtf8(_text), format}};
    if (runs == _runs)
        return;
    // From here an empty `_drawn` tells draw() that the layout is stale, so equal runs must return
    // before this.
    _runs = std::move(runs);
    _measured.reset();
    _drawn.reset();
}

// Works on a trial layout, so textLayout() still describes what is shown. Without wrapping the key
// is UNBOUNDED, and one measurement serves every available width.
Extent TextRenderer::measure(double availableWidth) {
    const double wrapWidth = wordWrap ? availableWidth : UNBOUNDED;
    if (!_measured || _measured->first != wrapWidth) {
        const TextLayout trial(_runs, wrapWidth);
        _measured = {wrapWidth, {std::ceil(trial.width()), trial.height()}};
    }
    return _measured->second;
}

void TextRenderer::draw() {
    const Rect room = inner();
    if (!_drawn || _drawn->room != room) {
        // A copy, because shortening must not touch `_runs`, which refresh() compares with the
        // full text. Plain text has exactly one run, so front() exists.
        std::vector<TextRun> runs = _runs;
        if (ellipsis && !isHtml)
            runs.front().text = base::decodeUtf8(shortened(_text, runs.front().format, room.width));
        _textLayout = TextLayout(std::move(runs), wordWrap ? room.width : UNBOUNDED);
        _textLayout.align(room.width);
    }
    // Built after the layout, since textOrigin() depends on its height. A scroll changes only the
    // origin and so leaves the layout alone.
    const View view{room, textOrigin(), display::Display::current().pixelsPerPoint(), shadow};
    if (_drawn != view)
        redraw(view);
}

void TextRenderer::redraw(const View& view) {
    _drawn = view;
    const Rect& room = view.room;
    const Rect area{room.x - BLEED, room.y - BLEED, room.width + 2 * BLEED, room.height + 2 * BLEED};
    const auto pixels = [](double length) { return static_cast<int>(std::clamp(std::ceil(length), 1.0, MAX_PIXELS)); };
    // A room of 100 by 20 grows to 104 by 24 with the bleed; at 2 pixels per point that takes 208
    // by 48 pixels.
    const display::Size size{pixels(area.width * view.pixelsPerPoint.x), pixels(area.height * view.pixelsPerPoint.y)};
    _picture->visible = !_textLayout.glyphs().empty();
    if (!_picture->visible)
        return;
    _picture->setTexture(display::Texture::fromBitmap(
        rasterize(_textLayout, Point{area.x, area.y} - view.origin, size, view.pixelsPerPoint, shadow), 1, ""));
    _picture->setPosition(area.x, area.y);
    // Brings pixels back to points: 208 pixels at a scale of 1/2 cover 104 points.
    _picture->scaleX = 1 / view.pixelsPerPoint.x;
    _picture->scaleY = 1 / view.pixelsPerPoint.y;
}

LinkTextField::LinkTextField(std::string html, std::string_view styleName) : TextRenderer(std::move(html), styleName) {
    isHtml = true;
    touchGroup = true;
    addEventListener(display::events::TOUCH, this, &LinkTextField::handleTouch);
}

void LinkTextField::handleTouch(display::Event& event) {
    const display::Touch* touch = event.touch(*this);
    if (!touch)
        return;
    const Point point = touch->locationIn(*this) - textOrigin();
    const std::string href = textLayout().linkAt(point.x, point.y);
    useHandCursor = !href.empty();
    if (touch->phase == display::TouchPhase::Ended && !href.empty())
        dispatch(events::TRIGGERED, href);
}

} // namespace ui
