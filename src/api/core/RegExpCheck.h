#pragma once

#include "platform/net/Protocol.h"

#include <string_view>

namespace api {

/// The patterns that typed text is held to, each checked in linear time. The server holds names and addresses to the
/// same rules.
struct RegExpCheck {
    /// `^[0-9a-zA-Z]*$`
    static bool Username(std::string_view text) { return net::protocol::isAlphanumeric(text); }

    /// A digit and an ASCII letter, anywhere.
    static bool Password(std::string_view text) {
        return text.find_first_of("0123456789") != std::string_view::npos &&
               text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") != std::string_view::npos;
    }

    /// `^[a-zA-Z0-9][-._a-zA-Z0-9]*@([a-zA-Z0-9][-._a-zA-Z0-9]*\.)+[a-zA-Z]{2,4}$`
    static bool Email(std::string_view text) { return net::protocol::isEmailAddress(text); }
};

} // namespace api
