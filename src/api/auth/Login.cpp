/*
 * Sets up the shared sign-in form for a username and password, checks that both are there, and
 * sends them. The handler passed along with the login reports to the waiter, while a separate
 * watch on login answers takes care of a refused password.
 */
#include "api/auth/Login.h"

#include "api/remote/RemoteAPI.h"
#include "api/screens/ZTAlert.h"

namespace api::auth {

Login::Login(const base::Owner& waiter)
    : SignInForm(waiter, {.header = "Share Your Awesomeness!",
                          .subheader = "Login or sign up to continue!",
                          .prompts = {USERNAME, PASSWORD},
                          .submitLabel = "login",
                          .panelHeight = 220}) {
    // An older waiting callback, such as a share's, may take the answer to this form's login; a refused password
    // goes all the same.
    RemoteAPI::watch(responses::LOGIN, {*this, [this](const LoginResultData& answer) {
                                            // The exchange lets one answer count for each login
                                            // sent; answers that come while this form awaits none
                                            // are ignored.
                                            if (std::exchange(_isWaiting, false) && !answer.success)
                                                clearPassword();
                                        }});
}

// The username is checked first, so when both are missing only that one is named.
std::optional<std::string> Login::validateLoginForm(std::string_view username, std::string_view password) {
    if (username.empty() || username == USERNAME)
        return "You forgot to provide your username!";
    if (password.empty() || password == PASSWORD)
        return "You forgot to provide your password!";
    return std::nullopt;
}

void Login::submit() {
    const std::string username = input(USERNAME).text();
    const std::string password = input(PASSWORD).text();
    if (const std::optional<std::string> complaint = validateLoginForm(username, password)) {
        // The inputs stay locked until the alert closes.
        setEditable(false);
        ZTAlert::show(*complaint, "Whoops!")->addEventListener(ui::events::CLOSE, this, [this] { setEditable(true); });
        return;
    }
    // Set only when `login` returns true; otherwise the answer to somebody else's login could
    // empty this form's password.
    if (RemoteAPI::login(username, password, answerHandler("loginCallback")))
        _isWaiting = true;
}

} // namespace api::auth
