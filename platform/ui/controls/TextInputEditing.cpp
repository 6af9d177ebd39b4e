#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "platform/ui/controls/TextInput.h"

#include <utility>

namespace ui {
namespace {

using display::Key;
using display::TouchPhase;

constexpr double BLINK_SECONDS = 0.5;
/// After these the caret stays lit, so that a forgotten form lets the display rest.
constexpr int BLINKS = 20;
constexpr std::int64_t DOUBLE_TAP_MILLIS = 400;

void collectInputs(display::DisplayObject& object, std::vector<TextInput*>& inputs) {
    if (!object.visible || !object.touchable)
        return;
    if (auto* input = dynamic_cast<TextInput*>(&object)) {
        if (input->isEditable() && input->isEnabled())
            inputs.push_back(input);
    } else if (const display::Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children())
            collectInputs(*child, inputs);
    }
}

} // namespace

void TextInput::edit(const std::function<void()>& change) {
    validate();
    const std::u32string before = _buffer.text();
    change();
    blink(BLINKS);
    if (_buffer.text() != before)
        dispatch(events::CHANGE);
}

void TextInput::blink(int blinksLeft) {
    _caretLit = blinksLeft % 2 == 0;
    invalidate();
    _blinking.dropOwned();
    if (blinksLeft > 0 && hasFocus())
        display::scheduler().delayCall(_blinking, BLINK_SECONDS, [this, blinksLeft] { blink(blinksLeft - 1); });
}

void TextInput::handleTouch(display::Event& event) {
    const display::Touch* touch = event.touch(*this);
    if (!touch || !acceptsTyping() || (touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Moved))
        return;
    const Point point = touch->locationIn(*_content) - _content->textOrigin();
    const std::size_t position = _content->textLayout().caretAt(point.x, point.y);
    if (touch->phase == TouchPhase::Moved) {
        edit([&] { _buffer.moveTo(position, true); });
        return;
    }
    const auto lastPress = std::exchange(_lastPressTime, base::now());
    const bool isDoubleTap =
        hasFocus() && position == _buffer.caret() && lastPress && base::now() - *lastPress < DOUBLE_TAP_MILLIS;
    _buffer.moveTo(position);
    setFocus();
    edit([&] {
        if (!isDoubleTap)
            return;
        _buffer.moveTo(caretTarget({.key = Key::Right, .control = true}));
        _buffer.select(caretTarget({.key = Key::Left, .control = true}), _buffer.caret());
    });
}

void TextInput::handleStageTouch(display::Event& event) {
    if (hasFocus() && event.touch(*stage(), TouchPhase::Began) && !event.touch(*this))
        stage()->setFocus(nullptr);
}

void TextInput::handleKey(const display::KeyPress& press) {
    switch (press.key) {
    case Key::Backspace: _buffer.eraseTo(caretTarget({Key::Left, true, press.control})); break;
    case Key::Delete: _buffer.eraseTo(caretTarget({Key::Right, true, press.control})); break;
    case Key::Enter: _buffer.insert(U"\n", multiline); break;
    case Key::Tab: focusNeighbour(press.shift); break;
    case Key::SelectAll: _buffer.select(0, _buffer.text().size()); break;
    case Key::Copy:
    case Key::Cut:
    case Key::Paste: useClipboard(press.key); break;
    default: _buffer.moveTo(caretTarget(press), press.shift);
    }
}

std::size_t TextInput::caretTarget(const display::KeyPress& press) const {
    const TextLayout& lines = _content->textLayout();
    const TextLayout::Line& line = lines.lineOf(_buffer.caret());
    const double caretX = lines.caretX(_buffer.caret());
    const std::size_t end = _buffer.text().size();
    const bool collapses = _buffer.hasSelection() && !press.shift;
    // Moving by words would give away the spaces in a password.
    const bool leaps = press.control && displayAsPassword;
    switch (press.key) {
    case Key::Left: return leaps ? 0 : collapses ? _buffer.selectionBegin() : _buffer.previous(press.control);
    case Key::Right: return leaps ? end : collapses ? _buffer.selectionEnd() : _buffer.next(press.control);
    case Key::Up: return line.begin == 0 ? 0 : lines.caretAt(caretX, line.top - 1);
    case Key::Down: return &line == &lines.lines().back() ? end : lines.caretAt(caretX, line.top + line.height + 1);
    case Key::Home: return press.control ? 0 : line.begin;
    default: return press.control ? end : lines.caretAt(UNBOUNDED, line.top);
    }
}

void TextInput::useClipboard(Key key) {
    services::System& system = *services::Services::current().system;
    if (key == Key::Paste) {
        _buffer.insert(base::decodeUtf8(system.clipboard()), multiline);
    } else if (_buffer.hasSelection() && !displayAsPassword) {
        system.setClipboard(base::encodeUtf8(_buffer.selection()));
        if (key == Key::Cut)
            _buffer.eraseTo(_buffer.caret());
    }
}

void TextInput::focusNeighbour(bool backwards) {
    std::vector<TextInput*> inputs;
    collectInputs(*stage(), inputs);
    const auto self = std::ranges::find(inputs, this);
    if (self == inputs.end() || inputs.size() < 2)
        return;
    TextInput& next = *inputs[(self - inputs.begin() + (backwards ? inputs.size() - 1 : 1)) % inputs.size()];
    next._buffer.select(0, next._buffer.text().size());
    next.setFocus();
}

} // namespace ui
