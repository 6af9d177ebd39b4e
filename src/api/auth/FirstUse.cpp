/*
 * Builds the screen that asks for consent: a panel with linked fine print and two buttons that
 * answer through the screen's callback. Links and the agreement itself both go through
 * `RemoteAPI`.
 */
#include "api/auth/FirstUse.h"

#include "BuildSettings.h"
#include "api/remote/RemoteAPI.h"
#include "api/screens/Widgets.h"
#include "api/theme/StyleNames.h"

namespace api::auth {
namespace {

constexpr double PANEL_HEIGHT = 190;
constexpr double BUTTON_INSET = 1;

// The address stands between single quotes, so it must not contain one.
std::string link(const std::string& address, const std::string& words) {
    return "<a href='" + address + "'>" + words + "</a>";
}

std::string notice() {
    return "<body>By using the following Zantoro In-App Features and Services you acknowledge that you have read, "
           "understand and agree to be bound by the Zantoro " +
           link(settings::TERMS_URL, "Terms of Service") + " and Zantoro's " +
           link(settings::PRIVACY_URL, "Privacy Policy") + ".</body>";
}

} // namespace

void FirstUse::initialize() {
    layout = ui::AnchorLayout{};
    const auto panel = add<FormPanel>("Hey there!", "Before we get started...");
    panel->minSize.height = PANEL_HEIGHT;

    const auto finePrint = panel->heading().add<ui::LinkTextField>(notice(), styles::FINE_PRINT);
    // The event carries the address of the chosen link as a string.
    finePrint->addEventListener(ui::events::TRIGGERED, this, [](display::Event& event) {
        RemoteAPI::navigateToURL(*event.dataAs<std::string>(), "api-firstuse");
    });

    const auto handleOKTouch = [this] {
        // Stored before the callback runs, so whatever the callback starts already finds the
        // agreement in place. The back button stores nothing.
        RemoteAPI::userAgreedToTerms();
        callback(true);
    };
    const auto handleBackTouch = [this] { callback(false); };
    // The buttons are anchored to opposite edges, which keeps them apart whatever the panel's
    // width.
    const auto buttons = panel->add<ui::LayoutGroup>(ui::AnchorLayout{});
    buttons->addChild(makeButton("ok", handleOKTouch))->anchors.left = BUTTON_INSET;
    buttons->addChild(makeButton("back", handleBackTouch))->anchors.right = BUTTON_INSET;
}

} // namespace api::auth
