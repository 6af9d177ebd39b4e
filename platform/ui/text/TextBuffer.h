#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

/// A text being edited, with its caret and selection. Positions count characters.
class TextBuffer {
public:
    /// A paste of a whole file must not stall the frame loop.
    static constexpr std::size_t MAX_LENGTH = 4096;

    const std::u32string& text() const { return _text; }
    /// Puts the caret at the end.
    void setText(std::u32string text);

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
    bool hasSelection() const { return _anchor != _caret; }
    std::u32string selection() const { return _text.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    /// With `extend` the selection's other end stays where it is.
    void moveTo(std::size_t position, bool extend = false);
    void select(std::size_t begin, std::size_t end);
    /// The caret position one character, or one word, before or after the caret.
    std::size_t previous(bool byWord) const;
    std::size_t next(bool byWord) const;

    /// Replaces the selection. Control characters are left out, and so are newlines unless `multiline`.
    void insert(std::u32string_view typed, bool multiline);
    /// Erases the selection, or without one what lies between the caret and `position`.
    void eraseTo(std::size_t position);

private:
    std::u32string _text;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

} // namespace ui
