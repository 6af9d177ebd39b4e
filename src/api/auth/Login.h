#pragma once

#include "api/auth/SignInForm.h"

namespace api::auth {

class Login : public SignInForm {
public:
    explicit Login(const base::Owner& waiter);

    /// What to tell the player about the first field that is missing; none when both are there.
    static std::optional<std::string> validateLoginForm(std::string_view username, std::string_view password);

protected:
    void submit() override;

private:
    /// A login that this form sent has had no answer yet.
    bool _isWaiting = false;
};

} // namespace api::auth
