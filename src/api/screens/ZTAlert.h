#pragma once

#include "platform/ui/containers/Alert.h"

namespace api {

/// The online layer's modal popup. It sends ui::events::CLOSE when one of its buttons is touched.
class ZTAlert : public ui::Alert {
public:
    using Alert::Alert;

    /// Shows an alert above everything so far. The message is HTML, so text from outside goes through
    /// ui::escapeHtml() first; it is wrapped in a body unless it has one.
    static std::shared_ptr<ZTAlert> show(std::string message, std::string title,
                                         std::vector<std::string> buttonLabels = {"ok"});
};

} // namespace api
