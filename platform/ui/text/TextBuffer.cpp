/*
 * Keeps a text with a caret and an anchor, between which the selection lies. Edits finish through
 * moveTo(), which holds both positions within the text and collapses the selection unless told to
 * extend it.
 */
#include "platform/ui/text/TextBuffer.h"

namespace ui {
namespace {

constexpr std::u32string_view BLANKS = U" \n";

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

void TextBuffer::setText(std::u32string text) {
    _text = std::move(text);
    moveTo(_text.size());
}

void TextBuffer::moveTo(std::size_t position, bool extend) {
    _caret = std::min(position, _text.size());
    if (!extend)
        _anchor = _caret;
}

void TextBuffer::select(std::size_t begin, std::size_t end) {
    moveTo(begin);
    moveTo(end, true);
}

std::size_t TextBuffer::previous(bool byWord) const {
    if (_caret == 0)
        return 0;
    if (!byWord)
        return _caret - 1;
    // Skips blanks first, then the word: in "ab cd" the caret goes from 5 to 3, and from 3 to 0.
    // Without an earlier blank the search gives npos, and adding 1 wraps it to 0.
    const std::size_t wordEnd = _text.find_last_not_of(BLANKS, _caret - 1);
    return wordEnd == std::u32string::npos ? 0 : _text.find_last_of(BLANKS, wordEnd) + 1;
}

std::size_t TextBuffer::next(bool byWord) const {
    return std::min(byWord ? _text.find_first_of(BLANKS, _text.find_first_not_of(BLANKS, _caret)) : _caret + 1,
                    _text.size());
}

void TextBuffer::insert(std::u32string_view typed, bool multiline) {
    const std::size_t begin = selectionBegin();
    const std::size_t replaced = selectionEnd() - begin;
    std::u32string accepted;
    for (const char32_t character : typed) {
        // The selection's room counts as free: with 4096 characters of which 3 are selected, a
        // paste of 5 puts in its first 3.
        if (_text.size() - replaced + accepted.size() >= MAX_LENGTH)
            break;
        if (!isControl(character) || (multiline && character == U'\n'))
            accepted += character;
    }
    // Typing nothing but rejected characters leaves the selection in place.
    if (accepted.empty())
        return;
    _text.replace(begin, replaced, accepted);
    moveTo(begin + accepted.size());
}

void TextBuffer::eraseTo(std::size_t position) {
    if (!hasSelection())
        moveTo(position, true);
    _text.erase(selectionBegin(), selectionEnd() - selectionBegin());
    moveTo(selectionBegin());
}

} // namespace ui
