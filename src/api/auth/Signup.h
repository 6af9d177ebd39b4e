#pragma once

#include "api/auth/SignInForm.h"

namespace api::auth {

class Signup : public SignInForm {
public:
    explicit Signup(const base::Owner& waiter);

    /// What to tell the player, in HTML, about the first field that is not valid; none when all are.
    static std::optional<std::string> validateSignupForm(std::string_view username, std::string_view password,
                                                         std::string_view email);

protected:
    void submit() override;
};

} // namespace api::auth
