#pragma once

#include "platform/ui/containers/Navigator.h"

namespace api::screens {

/// Sent by a screen, not bubbling; the overlay answers with the photo high-score list.
inline constexpr std::string_view CANCEL = "cancel";

/// The base of the online layer's screens.
class Screen : public ui::Screen {
public:
    /// Takes the screen's outcome, which is false only when the terms were declined.
    using Outcome = std::function<void(bool)>;

    /// The screen has slid in, or was asked for again while showing. Never called while the overlay is closed.
    virtual void onShow() {}
    /// Another screen has replaced this one, or the overlay has closed; that may be before onShow().
    virtual void onHide() {}

    /// Set from the screen's registration each time it is shown.
    bool requiresLogin = false;
    Outcome callback;
};

} // namespace api::screens
