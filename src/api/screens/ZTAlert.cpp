/*
 * Hands the alert to the popup layer before returning it, so callers attach their listeners to an
 * alert that has already been added.
 */
#include "api/screens/ZTAlert.h"

#include "platform/ui/containers/PopUp.h"

namespace api {

std::shared_ptr<ZTAlert> ZTAlert::show(std::string message, std::string title, std::vector<std::string> buttonLabels) {
    if (message.find("<body>") == std::string::npos)
        message = "<body>" + message + "</body>";
    auto alert = std::make_shared<ZTAlert>(std::move(message), std::move(title), std::move(buttonLabels));
    ui::addPopUp(alert);
    return alert;
}

} // namespace api
