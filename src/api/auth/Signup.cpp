/*
 * Sets up the shared sign-in form with an extra email input, checks the three values locally, and
 * sends them only when all pass. The first value that fails decides the message, in the order
 * username, password, email.
 */
#include "api/auth/Signup.h"

#include "api/core/RegExpCheck.h"
#include "api/remote/RemoteAPI.h"
#include "api/screens/ZTAlert.h"
#include "platform/base/Text.h"

namespace api::auth {
namespace {

constexpr std::size_t MIN_PASSWORD_LENGTH = 8;

/// A password is measured, as it is hashed, in 16-bit units.
std::size_t lengthInUtf16(std::string_view text) {
    // Characters above 0xFFFF take two units and are counted twice. Six letters and one emoji such
    // as U+1F600 are 7 characters plus 1, which makes 8 and is just long enough.
    const std::u32string characters = base::decodeUtf8(text);
    return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
}

} // namespace

Signup::Signup(const base::Owner& waiter)
    : SignInForm(waiter, {.header = "All Your Scores Are Belong To:",
                          .subheader = "Wait, who'd you say you were again?",
                          .prompts = {USERNAME, PASSWORD, EMAIL},
                          .submitLabel = "sign up",
                          .panelHeight = 275}) {}

std::optional<std::string> Signup::validateSignupForm(std::string_view username, std::string_view password,
                                                      std::string_view email) {
    // The prompt word needs its own test, because its eight plain letters could otherwise pass for
    // a name.
    if (username == USERNAME || username.size() < net::protocol::MIN_USER_NAME_LENGTH ||
        !RegExpCheck::Username(username))
        return "You need to provide a valid username!\n(6 chars. or more, letters & numbers only)";
    if (lengthInUtf16(password) < MIN_PASSWORD_LENGTH || !RegExpCheck::Password(password))
        return "You forgot to provide a password!\n(8 chars. or more, containing at least 1 number)";
    if (!RegExpCheck::Email(email))
        return "We need a valid email address to\nconfirm you're not an evil robot.\n"
               "<span class='small'>(But, if you are, give it to us anyways...  we have TONS of questions!)</span>";
    return std::nullopt;
}

void Signup::submit() {
    const std::string username = input(USERNAME).text();
    const std::string password = input(PASSWORD).text();
    const std::string email = input(EMAIL).text();
    if (const std::optional<std::string> complaint = validateSignupForm(username, password, email)) {
        ZTAlert::show(*complaint, "DUDE!");
        // The password is emptied after any complaint, even one about the username or the email;
        // those two stay as typed.
        clearPassword();
        return;
    }
    RemoteAPI::signup(username, password, email, answerHandler("signupCallback"));
}

} // namespace api::auth
