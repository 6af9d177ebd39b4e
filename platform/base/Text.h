#pragma once

#include <string>
#include <string_view>

namespace base {

/// Lower-cases the ASCII letters.
std::string toLower(std::string_view text);

/// The shortest decimal text that reads back as the same number: "1000", "2.5", "NaN".
std::string numberToText(double number);
/// The number that the whole text spells; 0 for a blank text, else not-a-number.
double textToNumber(std::string_view text);
/// Cuts toward zero and wraps around at 32 bits; not-a-number and the infinities give 0.
int toInt(double number);

/// 1710102 gives "1,710,102"; a one-digit fraction is padded, so 0.5 gives "0.50".
std::string formatWithCommas(double number);

/// Broken sequences become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace base
