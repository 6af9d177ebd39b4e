/*
 * Builds a form from its design, with one input for each prompt and a button each to submit and
 * cancel. Submitting leads to the derived class, which reads the inputs by prompt and sends them
 * with the handler made here.
 */
#include "api/auth/SignInForm.h"

#include "api/screens/Widgets.h"
#include "api/theme/StyleNames.h"
#include "platform/base/Log.h"

namespace api::auth {

SignInForm::SignInForm(const base::Owner& waiter, Design design) : _waiter(waiter) {
    layout = ui::AnchorLayout{};
    const auto panel = add<FormPanel>(std::move(design.header), std::move(design.subheader));
    panel->minSize.height = design.panelHeight;

    for (const std::string_view prompt : design.prompts) {
        // The map keeps only a view of the prompt, so its text must outlive the form. Asking
        // `input` for a prompt that the design lacks throws.
        ui::TextInput& field = *(_inputs[prompt] = panel->add<ui::TextInput>(styles::FORM_INPUT));
        field.prompt = prompt;
        field.displayAsPassword = prompt == PASSWORD;
    }
    addEventListener(display::events::KEY, this, [this](display::Event& event) {
        if (event.dataAs<display::KeyPress>()->key == display::Key::Enter)
            submit();
    });

    const auto buttons = panel->add<ui::LayoutGroup>(ui::HorizontalLayout{FORM_PADDING, ui::Align::End});
    buttons->addChild(makeButton(std::move(design.submitLabel), [this] { submit(); }));
    buttons->addChild(makeButton("cancel", [this] { dispatch(screens::CANCEL); }));
}

void SignInForm::setEditable(bool editable) {
    for (const auto& entry : _inputs)
        entry.second->setEditable(editable);
}

Callback<LoginResultData> SignInForm::answerHandler(std::string_view logName) {
    // The two outcomes have different lifetimes: emptying the password is tied to this form, while
    // success uses a copy of the callback and belongs to the waiter. `logName` is kept as a view
    // until the answer comes, so pass a literal.
    const auto refused = guard([this] { clearPassword(); });
    return {_waiter, [logName, refused, succeeded = callback](const LoginResultData& answer) {
                base::trace(logName, ": ", answer.success);
                if (answer.success)
                    succeeded(true);
                else
                    refused();
            }};
}

} // namespace api::auth
