/*
 * Checks the form rules for addresses, names and passwords without a server or a screen. The
 * address check is compared with a regular expression over thousands of generated texts, then
 * given a very long address. The sign-up and login checks return a complaint or nullopt, and the
 * tests look for the field's name in it.
 */
#include "api/auth/Login.h"
#include "api/auth/Signup.h"
#include "api/core/RegExpCheck.h"

#include <regex>

namespace api {
namespace {

using testing::HasSubstr;
using testing::Optional;

/// Calls back with `text` followed by every text of up to `length` characters of the alphabet.
void forEachText(const std::string& text, std::string_view alphabet, int length,
                 const std::function<void(const std::string&)>& visit) {
    // The text itself comes first, then its extensions, depth first. Four letters and length 7
    // give 1 + 4 + ... + 4^7 = 21845 texts.
    visit(text);
    if (length > 0)
        for (const char next : alphabet)
            forEachText(text + next, alphabet, length - 1, visit);
}

TEST(InputChecks, EmailAcceptsExactlyWhatItsPatternAccepts) {
    const std::regex pattern(R"(^[a-zA-Z0-9][-._a-zA-Z0-9]*@([a-zA-Z0-9][-._a-zA-Z0-9]*\.)+[a-zA-Z]{2,4}$)");
    int accepted = 0;
    const auto compare = [&](const std::string& text) {
        const bool expected = std::regex_search(text, pattern);
        accepted += expected;
        EXPECT_EQ(RegExpCheck::Email(text), expected) << text;
    };
    forEachText("", "a1.@", 7, compare);
    forEachText("a@b", "Z1.-", 6, compare);
    forEachText("", "Z1._-+@ \n\xC3", 3, [&](const std::string& part) {
        compare(part + "@example.com");
        compare("dravin@" + part + ".com");
        compare("dravin@example.co" + part);
    });
    // Agreement alone would also hold if both sides refused everything, so enough texts must have
    // been accepted.
    EXPECT_GT(accepted, 200);
}

TEST(InputChecks, EmailDoesNotHangOnAnAddressThatInvitesBacktracking) {
    std::string address = "dravin@";
    // A label in the pattern may itself contain dots, so this address can be split in a huge
    // number of ways, which a backtracking matcher would try before refusing the "!".
    for (int label = 0; label < 500'000; ++label)
        address += "a.";
    EXPECT_TRUE(RegExpCheck::Email(address + "com"));
    EXPECT_FALSE(RegExpCheck::Email(address + "!"));
}

TEST(InputChecks, SignupNamesTheFirstInvalidField) {
    struct Case {
        const char* username;
        const char* password;
        const char* email;
        const char* complaint;
    };
    // The fields ahead of the one complained of are valid, which pins the order username,
    // password, email. "a1ééééé" is 12 bytes but 7 characters, and too short.
    for (const Case& form : std::initializer_list<Case>{
             {"", "", "", "username"},
             {"dravi", "latte123", "a@b.co", "username"},
             {"dra_vin", "latte123", "a@b.co", "username"},
             {"drävin", "latte123", "a@b.co", "username"},
             {"Username", "latte123", "a@b.co", "username"},
             {"dravin", "latte12", "", "password"},
             {"dravin", "12345678", "a@b.co", "password"},
             {"dravin", "espresso", "a@b.co", "password"},
             {"dravin", "a1ééééé", "a@b.co", "password"},
             {"dravin", "latte123", "a+b@c.co", "email"},
         }) {
        EXPECT_THAT(auth::Signup::validateSignupForm(form.username, form.password, form.email),
                    Optional(HasSubstr(form.complaint)))
            << form.username << ", " << form.password << ", " << form.email;
    }
    EXPECT_EQ(auth::Signup::validateSignupForm("dravin", "l 1<&>!?", "A..b@C..d.INFO"), std::nullopt);
    // The password is 5 code points but 8 UTF-16 units, which meets the minimum of 8 that
    // "latte12" misses by one.
    EXPECT_EQ(auth::Signup::validateSignupForm("123456", "a1\U0001F600\U0001F600\U0001F600", "a@b.co"), std::nullopt);
}

TEST(InputChecks, LoginTakesAPromptForNoText) {
    EXPECT_THAT(auth::Login::validateLoginForm("", ""), Optional(HasSubstr("username")));
    EXPECT_THAT(auth::Login::validateLoginForm("Username", "x"), Optional(HasSubstr("username")));
    EXPECT_THAT(auth::Login::validateLoginForm("x", "Password"), Optional(HasSubstr("password")));
    // Spaces count as text here, and no minimum length is asked for.
    EXPECT_EQ(auth::Login::validateLoginForm("  ", "x"), std::nullopt);
}

} // namespace
} // namespace api
