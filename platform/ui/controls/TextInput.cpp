#include "platform/ui/controls/TextInput.h"

#include "platform/base/Text.h"
#include "platform/display/Stage.h"

namespace ui {
namespace {

constexpr char32_t BULLET = 0x2022;
constexpr double CARET_WIDTH = 1.5;
constexpr double SELECTION_ALPHA = 0.35;

} // namespace

TextInput::TextInput(std::string_view styleName) : Control(styleName) {
    touchGroup = true;
    takesTouches = true;
    addEventListener(display::events::TOUCH, this, &TextInput::handleTouch);
    addEventListener(display::events::KEY, this, [this](display::Event& event) {
        if (acceptsTyping())
            edit([&] { handleKey(*event.dataAs<display::KeyPress>()); });
    });
    addEventListener(display::events::TEXT, this, [this](display::Event& event) {
        if (acceptsTyping())
            edit([&] { _buffer.insert(base::decodeUtf8(*event.dataAs<std::string>()), multiline); });
    });
    addEventListener(display::events::FOCUS_IN, this, [this] {
        stage()->addEventListener(display::events::TOUCH, this, &TextInput::handleStageTouch);
        edit([] {});
    });
    addEventListener(display::events::FOCUS_OUT, this, &TextInput::invalidate);
}

std::string TextInput::text() const {
    return base::encodeUtf8(_buffer.text());
}

void TextInput::setText(std::string_view text) {
    _buffer.setText(base::decodeUtf8(text));
    invalidate();
}

bool TextInput::hasFocus() const {
    return stage() && stage()->focus() == this;
}

void TextInput::setFocus() {
    if (stage())
        stage()->setFocus(this);
}

void TextInput::refresh() {
    showIn(*_icon, icon);
    _prompt->setFormat(promptFormat);
    _prompt->setText(prompt);
    _prompt->visible = _buffer.text().empty();
    _content->setFormat(textFormat);
    _content->setText(displayAsPassword ? base::encodeUtf8(std::u32string(_buffer.text().size(), BULLET)) : text());
    _content->wordWrap = multiline;
    _prompt->verticalAlign = _content->verticalAlign = multiline ? Align::Start : Align::Center;
}

Extent TextInput::measure(double /*availableWidth*/) {
    const double lineHeight = TextLayout({{U"", textFormat}}).height();
    return {iconRoom(), std::max(lineHeight, _icon->preferredSize().height)};
}

void TextInput::draw() {
    const Rect area = inner();
    const Extent iconSize = _icon->preferredSize();
    _icon->place({area.x, area.center().y - iconSize.height / 2, iconSize.width, iconSize.height});

    const Rect room{0, 0, std::max(0.0, area.width - iconRoom()), area.height};
    _window->place({area.x + iconRoom(), area.y, room.width, room.height});
    _window->clipRect = Rect{-CARET_WIDTH, 0, room.width + 2 * CARET_WIDTH, room.height + (multiline ? 0 : 2)};
    _prompt->place(room);
    _content->place(room);
    _content->validate();

    const TextLayout& lines = _content->textLayout();
    const TextLayout::Line& line = lines.lineOf(_buffer.caret());
    const Rect caret{lines.caretX(_buffer.caret()) - CARET_WIDTH / 2, line.top, CARET_WIDTH, line.height};
    scrollToCaret(caret, room);
    markSelection(caret);
}

void TextInput::scrollToCaret(const Rect& caret, const Rect& room) {
    const auto follow = [](double scroll, double start, double end, double window, double content) {
        return std::clamp(std::min(std::max(scroll, end - window), start), 0.0, std::max(0.0, content - window));
    };
    const TextLayout& lines = _content->textLayout();
    if (!hasFocus())
        _scroll = {};
    else if (multiline)
        _scroll.y = follow(_scroll.y, caret.y, caret.bottom(), room.height, lines.height());
    else
        _scroll.x = follow(_scroll.x, caret.x, caret.right(), room.width, lines.caretX(_buffer.text().size()));
    _content->setScroll(_scroll);
}

void TextInput::markSelection(const Rect& caret) {
    _marks->patches.clear();
    if (state() != State::Focused)
        return;
    _marks->setPosition(_content->textOrigin().x, _content->textOrigin().y);
    if (!_buffer.hasSelection() && _caretLit)
        _marks->patches.push_back({.area = caret, .color = textFormat.color});

    const TextLayout& lines = _content->textLayout();
    for (const TextLayout::Line& line : lines.lines()) {
        const std::size_t begin = std::max(line.begin, _buffer.selectionBegin());
        const std::size_t end = std::min(line.end, _buffer.selectionEnd());
        if (begin >= end)
            continue;
        const double left = lines.glyphs()[begin].x;
        const TextLayout::Glyph& last = lines.glyphs()[end - 1];
        _marks->patches.push_back({.area = {left, line.top, last.x + last.advance - left, line.height},
                                   .color = selectionColor,
                                   .alpha = SELECTION_ALPHA});
    }
}

} // namespace ui
