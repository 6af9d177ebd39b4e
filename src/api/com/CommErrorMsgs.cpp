#include "api/com/CommErrorMsgs.h"

#include "platform/base/Text.h"

#include <span>

namespace api {
namespace {

using Msgs = CommErrorMsgs;

struct Meaning {
    std::string_view code;
    Msgs::Text text;
};

constexpr Meaning LOGIN_CODES[] = {
    {"nousername", Msgs::LOGIN_NOUSERNAME},     {"badusrpwd", Msgs::LOGIN_BADUSRPWD},
    {"updatepwd", Msgs::LOGIN_UPDATEPWD},       {"usrpwdupdate", Msgs::LOGIN_UPDATEPWD},
    {"usrlockedout", Msgs::LOGIN_USRLOCKEDOUT}, {"usrnotfound", Msgs::LOGIN_USRNOTFOUND},
    {"loginerror", Msgs::LOGIN_ERROR},          {"error", Msgs::GENERAL_ERROR},
};

constexpr Meaning SALT_CODES[] = {
    {"USERNOTFOUND", Msgs::LOGIN_USRNOTFOUND},
    {"PWDRESET", Msgs::LOGIN_PWDRESET},
};

constexpr Meaning SIGNUP_CODES[] = {
    {"FAILED", Msgs::SIGNUP_FAILED},
    {"EMAILEXISTS", Msgs::SIGNUP_EMAILEXISTS},
    {"USERNAMEEXISTS", Msgs::SIGNUP_USERNAMEEXISTS},
    {"SIGNUPERROR", Msgs::SIGNUP_ERROR},
};

Msgs::Text lookUp(std::span<const Meaning> table, std::string_view code, Msgs::Text otherwise) {
    for (const Meaning& meaning : table) {
        if (meaning.code == code)
            return meaning.text;
    }
    return otherwise;
}

} // namespace

Msgs::Text CommErrorMsgs::forLogin(std::string_view message) {
    return lookUp(LOGIN_CODES, base::toLower(message), DEFAULT_ERROR);
}

Msgs::Text CommErrorMsgs::forSalt(std::string_view code) {
    return lookUp(SALT_CODES, code, GENERAL_ERROR);
}

Msgs::Text CommErrorMsgs::forSignup(std::string_view code) {
    return lookUp(SIGNUP_CODES, code, GENERAL_ERROR);
}

} // namespace api
