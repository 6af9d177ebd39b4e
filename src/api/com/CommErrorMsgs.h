/*
 * Holds the texts for failed logins and signups, with three functions that choose one by the
 * server's code. The texts are views of string literals, so a returned Text stays valid for the
 * whole run and may be kept without a copy. Their line breaks are set by hand and reach the popup
 * as they are.
 */
#pragma once

#include <string_view>

namespace api {

/// What the player is told when a login or a signup fails.
struct CommErrorMsgs {
    using Text = std::string_view;

    static constexpr Text LOGIN_NOUSERNAME = "Um, are you sure you entered your Username?";
    static constexpr Text LOGIN_BADUSRPWD =
        "Whoops! Those didn't work.\nWhy not try that again? Maybe even with\nthe RIGHT Username and Password?";
    // Two login codes lead here, UPDATEPWD and USRPWDUPDATE.
    static constexpr Text LOGIN_UPDATEPWD =
        "Awwkkwwaaard!\nYour password isn't awesome enough. It needs to\nbe updated before you can login again.";
    // Comes in place of a salt, thus before any login is sent.
    static constexpr Text LOGIN_PWDRESET =
        "Well, this is embarrassing. Would you mind\nresetting your password before you continue?";
    // Shared by both stages of a login, which spell the code differently: USRNOTFOUND from the
    // login, USERNOTFOUND from the salt request.
    static constexpr Text LOGIN_USRNOTFOUND = "Um, who did you say you were again?\nThat name isn't on the list...";
    static constexpr Text LOGIN_USRLOCKEDOUT = "Oh, yeah. We were warned about you. You need to\n";
    static constexpr Text LOGIN_ERROR = "Sometimes mistakes are made. Let's not get in\n"
                                        "to whose fault it may or may not have been.\nLet's just try that again.";
    static constexpr Text SIGNUP_FAILED =
        "Doh! That didn't work. Let's not cry over spilt\nsignup attempts.  Buck up, kiddo and try again!";
    static constexpr Text SIGNUP_EMAILEXISTS =
        "Hey, wait a durn minute here.\nHaven't you been here before?\nThat email address is already registered!";
    static constexpr Text SIGNUP_USERNAMEEXISTS =
        "Tomay-to Tomat-o. Right?\nWell, you're still gonna have to pick a new\n"
        "username because that one's already taken.";
    static constexpr Text SIGNUP_ERROR = "As with the rest of life, just blame the dog.\n"
                                         "Bad puppy! Nah, he's a cutie wutie puppy isn't\n"
                                         "he? Yes, he is. Why not try that one again?";
    // The fallback for salts and signups, and also the text for a login's ERROR.
    static constexpr Text GENERAL_ERROR =
        "Two gamers walk into a bar...\nWait, no. That would never happen.\nTry that again?";
    // The fallback for logins alone.
    static constexpr Text DEFAULT_ERROR = "Oops, that didn't work.\nLet's try that again, shall we?";

    /// For a login error's message, in any case.
    static Text forLogin(std::string_view message);
    /// For what came in place of a salt.
    static Text forSalt(std::string_view code);
    // The code has to match exactly, in upper case.
    static Text forSignup(std::string_view code);
};

} // namespace api
