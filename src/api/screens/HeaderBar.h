#pragma once

#include "platform/display/Image.h"
#include "platform/ui/controls/Button.h"

namespace api::screens {

/// The top of the overlay: the maker's logo, the busy spinner, the back button and at most one account button.
class HeaderBar : public display::Sprite {
public:
    struct Actions {
        std::function<void()> back;
        std::function<void()> signup;
        std::function<void()> login;
        std::function<void()> logout;
    };
    enum class AccountButton { None, Signup, Login, Logout };

    HeaderBar(double barWidth, Actions actions);

    void offer(AccountButton button);
    void setBusy(bool busy);

private:
    std::shared_ptr<display::Image> _spinner;
    std::shared_ptr<ui::Button> _signup;
    std::shared_ptr<ui::Button> _login;
    std::shared_ptr<ui::Button> _logout;
};

} // namespace api::screens
