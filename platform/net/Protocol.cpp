/*
 * Tests text against fixed ASCII ranges, so the locale has no say and accented letters fail.
 */
#include "platform/net/Protocol.h"

#include <algorithm>

namespace net::protocol {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

bool isEmailPart(std::string_view part) {
    return !part.empty() && isLetterOrDigit(part.front()) &&
           std::ranges::all_of(part, [](char c) { return isLetterOrDigit(c) || c == '-' || c == '.' || c == '_'; });
}

} // namespace

bool isAlphanumeric(std::string_view text) {
    return std::ranges::all_of(text, isLetterOrDigit);
}

bool isEmailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::size_t dot = text.rfind('.');
    // With dot before at, as in "a.b@c", the length dot - at - 1 below would wrap around.
    if (at == std::string_view::npos || dot == std::string_view::npos || dot < at)
        return false;
    const std::string_view end = text.substr(dot + 1);
    return isEmailPart(text.substr(0, at)) && isEmailPart(text.substr(at + 1, dot - at - 1)) && end.size() >= 2 &&
           end.size() <= 4 && std::ranges::all_of(end, isLetter);
}

} // namespace net::protocol
