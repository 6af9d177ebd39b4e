#pragma once

#include "api/data/Callbacks.h"
#include "api/social/ISocialController.h"

namespace api {

/// Keeps the one sharing controller, and passes each of its events to every registered callback.
class SocialManager {
public:
    SocialManager() = delete;

    /// The first call makes the controller, and decides its kind. A callback with an id is registered before that, so
    /// it hears whether the controller is ready; it takes the place of an earlier one with the same id.
    static ISocialController& getController(const std::string& facebookAppId,
                                            const Callback<SharingEvent>& callback = {},
                                            std::string_view callbackID = {}, bool useWeb = false);
    static void removeCallback(std::string_view callbackID);
};

} // namespace api
