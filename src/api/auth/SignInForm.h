#pragma once

#include "api/data/Callbacks.h"
#include "api/data/Responses.h"
#include "api/screens/Screen.h"
#include "platform/ui/controls/TextInput.h"

namespace api::auth {

/// What the login and the signup share: a panel of inputs, a button that submits them and one that cancels.
/// The callback hears of a successful sign-in.
class SignInForm : public screens::Screen {
public:
    /// What an empty input shows. Typed into that input, the word counts as no text.
    static constexpr std::string_view USERNAME = "Username";
    static constexpr std::string_view PASSWORD = "Password";
    static constexpr std::string_view EMAIL = "Email Address";

protected:
    struct Design {
        std::string header;
        std::string subheader;
        /// One input for each, from the top.
        std::vector<std::string_view> prompts;
        std::string submitLabel;
        double panelHeight;
    };

    /// The answer belongs to `waiter`, so that a sign-in is heard of even when its form has been replaced meanwhile.
    SignInForm(const base::Owner& waiter, Design design);

    /// For the button, and for Enter in any input.
    virtual void submit() = 0;

    ui::TextInput& input(std::string_view prompt) { return *_inputs.at(prompt); }
    void clearPassword() { input(PASSWORD).setText(""); }
    void setEditable(bool editable);
    /// Logs the answer under that name, and reports a success or empties the password.
    Callback<LoginResultData> answerHandler(std::string_view logName);

private:
    const base::Owner& _waiter;
    std::map<std::string_view, std::shared_ptr<ui::TextInput>> _inputs;
};

} // namespace api::auth
