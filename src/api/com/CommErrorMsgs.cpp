/*
 * Turns the server's refusal codes into texts for the player. Each kind of failure has its own
 * table, and lookUp() scans it and falls back to a given text, so an unknown code still yields a
 * message.
 */
#include "api/com/CommErrorMsgs.h"

#include <array>
#include <cctype>
#include <span>
#include <string>

namespace api {
namespace {

using Msgs = CommErrorMsgs;

struct Meaning {
    std::string_view code;
    Msgs::Text text;
};

// The codes must be in upper case here, because forLogin() converts the message before it looks.
constexpr auto LOGIN_CODES = std::to_array<Meaning>({
    {"NOUSERNAME", Msgs::LOGIN_NOUSERNAME},
    {"BADUSRPWD", Msgs::LOGIN_BADUSRPWD},
    {"UPDATEPWD", Msgs::LOGIN_UPDATEPWD},
    {"USRPWDUPDATE", Msgs::LOGIN_UPDATEPWD},
    {"USRLOCKEDOUT", Msgs::LOGIN_USRLOCKEDOUT},
    {"USRNOTFOUND", Msgs::LOGIN_USRNOTFOUND},
    {"LOGINERROR", Msgs::LOGIN_ERROR},
    {"ERROR", Msgs::GENERAL_ERROR},
});

// ERROR, which stands in for a missing salt, is not listed and gets the general text.
constexpr auto SALT_CODES = std::to_array<Meaning>({
    {"USERNOTFOUND", Msgs::LOGIN_USRNOTFOUND},
    {"PWDRESET", Msgs::LOGIN_PWDRESET},
});

constexpr auto SIGNUP_CODES = std::to_array<Meaning>({
    {"FAILED", Msgs::SIGNUP_FAILED},
    {"EMAILEXISTS", Msgs::SIGNUP_EMAILEXISTS},
    {"USERNAMEEXISTS", Msgs::SIGNUP_USERNAMEEXISTS},
    {"SIGNUPERROR", Msgs::SIGNUP_ERROR},
});

// Compares the whole code, case included.
Msgs::Text lookUp(std::span<const Meaning> table, std::string_view code, Msgs::Text otherwise) {
    for (const Meaning& meaning : table) {
        if (meaning.code == code)
            return meaning.text;
    }
    return otherwise;
}

} // namespace

Msgs::Text CommErrorMsgs::forLogin(std::string_view message) {
    std::string code(message);
    // toupper() is undefined for negative values, hence the cast to unsigned char. "BadUsrPwd"
    // becomes "BADUSRPWD" and is found.
    for (char& letter : code)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return lookUp(LOGIN_CODES, code, DEFAULT_ERROR);
}

Msgs::Text CommErrorMsgs::forSalt(std::string_view code) {
    return lookUp(SALT_CODES, code, GENERAL_ERROR);
}

Msgs::Text CommErrorMsgs::forSignup(std::string_view code) {
    return lookUp(SIGNUP_CODES, code, GENERAL_ERROR);
}

} // namespace api
