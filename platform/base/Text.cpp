/*
 * Converts between numbers, text and UTF-8 without regard to the locale. Number formatting goes
 * through numberToText(), to which formatWithCommas() adds grouping. Decoding takes one character
 * at a time off a shrinking view, so broken input costs replacement characters and never stops it.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace base {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for a lead
    // byte. A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in the text and read afresh, so E2 followed by
        // "A" gives U+FFFD and then "A".
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return REPLACEMENT;
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 3> LEAST{0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses forms longer than needed: C0 80 comes to 0, which is below the 0x80 that two bytes
    // must reach.
    return character < LEAST.at(length - 2) || character > 0x10FFFF || isSurrogate ? REPLACEMENT : character;
}

} // namespace

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Fixed notation has no exponent, so the largest double takes 309 digits and the tiniest over
    // 320 characters.
    std::array<char, 400> buffer{};
    // Adding zero turns a negative zero into a plain one.
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number + 0.0, std::chars_format::fixed).ptr};
}

double textToNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    if (text.empty())
        return 0;
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Text left over, as in "12px", or a number out of range, as in "1e999", gives not-a-number.
    return error == std::errc() && end == text.end() ? number : std::numeric_limits<double>::quiet_NaN();
}

int toInt(double number) {
    if (!std::isfinite(number))
        return 0;
    // The remainder fits 64 bits, and the narrowing then wraps: 4294967295 gives -1.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::string formatWithCommas(double number) {
    std::string text = numberToText(number);
    if (!std::isfinite(number))
        return text;

    const std::size_t point = std::min(text.find('.'), text.size());
    // Only a single digit after the point matches; for a whole number `point` is the size itself.
    if (text.size() == point + 2)
        text += '0';
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works leftwards from the point: 1710102 becomes 1710,102 and then 1,710,102. Counting from
    // the first digit keeps -123 from becoming -,123.
    for (std::size_t groupEnd = point; groupEnd > firstDigit + 3; groupEnd -= 3)
        text.insert(groupEnd - 3, 1, ',');
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr std::array<char32_t, 4> LEAD{0x00, 0xC0, 0xE0, 0xF0};
        // U+20AC has two trailing bytes: E0 with the top four bits gives E2, then 82 and AC
        // follow.
        bytes += static_cast<char>(LEAD.at(trailing) | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80U | (character >> (6 * i) & 0x3FU));
    }
    return bytes;
}

} // namespace base
