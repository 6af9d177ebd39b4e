#pragma once

#include "platform/display/QuadBatch.h"
#include "platform/ui/controls/TextRenderer.h"
#include "platform/ui/text/TextBuffer.h"

namespace ui {

/// Editable text. A touch gives it the stage's focus, a touch elsewhere takes it away, and Tab hands it on to the next
/// input. Sends events::CHANGE when the player has changed the text.
class TextInput : public Control {
public:
    explicit TextInput(std::string_view styleName = {});

    TextFormat textFormat;
    TextFormat promptFormat;
    /// Shown while the input is empty.
    std::string prompt;
    /// Shows a bullet for each character, and lets nothing be copied.
    bool displayAsPassword = false;
    bool multiline = false;
    /// At the left, `gap` before the text.
    std::optional<Skin> icon;
    double gap = 0;
    display::Color selectionColor = 0xFF9900;

    std::string text() const;
    void setText(std::string_view text);
    const TextBuffer& buffer() const { return _buffer; }

    bool isEditable() const { return _editable; }
    void setEditable(bool editable) { update(_editable, editable); }
    bool hasFocus() const;
    void setFocus();

    State state() const override { return hasFocus() && acceptsTyping() ? State::Focused : Control::state(); }

protected:
    void refresh() override;
    Extent measure(double availableWidth) override;
    void draw() override;

private:
    bool acceptsTyping() const { return _editable && isEnabled(); }
    double iconRoom() const { return icon ? icon->size.width + gap : 0; }
    void scrollToCaret(const Rect& caret, const Rect& room);
    void markSelection(const Rect& caret);

    void handleTouch(display::Event& event);
    void handleStageTouch(display::Event& event);
    void handleKey(const display::KeyPress& press);
    std::size_t caretTarget(const display::KeyPress& press) const;
    void useClipboard(display::Key key);
    void focusNeighbour(bool backwards);
    /// Runs a change of the buffer, and shows and reports what it did.
    void edit(const std::function<void()>& change);
    void blink(int blinksLeft);

    TextBuffer _buffer;
    bool _editable = true;
    bool _caretLit = true;
    Point _scroll;
    std::optional<std::int64_t> _lastPressTime;
    base::Owner _blinking;

    std::shared_ptr<Control> _icon = addPart<Control>();
    /// Clips the three below.
    std::shared_ptr<Control> _window = addPart<Control>();
    std::shared_ptr<TextRenderer> _prompt = _window->add<TextRenderer>();
    std::shared_ptr<display::QuadBatch> _marks = _window->add<display::QuadBatch>();
    std::shared_ptr<TextRenderer> _content = _window->add<TextRenderer>();
};

} // namespace ui
