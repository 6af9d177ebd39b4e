/*
 * Creates the sharing controller on first use and hands its events to a list of callbacks known by
 * their ids. The controller and the list are function-local statics, so both are shared by all
 * callers. Screens add themselves through getController() and leave through removeCallback().
 */
#include "api/social/SocialManager.h"

#include "api/social/SocialController.h"
#include "api/social/SocialWebController.h"

#include <algorithm>

namespace api {
namespace {

struct Registration {
    Callback<SharingEvent> callback;
    std::string id;
};

std::vector<Registration>& registrations() {
    static std::vector<Registration> all;
    return all;
}

// A known id keeps its place in the list and only has its callback replaced, so registering twice
// does not deliver an event twice.
void addCallback(const Callback<SharingEvent>& callback, std::string_view id) {
    const auto earlier = std::ranges::find(registrations(), id, &Registration::id);
    if (earlier == registrations().end())
        registrations().push_back({callback, std::string(id)});
    else
        earlier->callback = callback;
}

// Works on a copy of the list, so a callback removed while an event is being passed on still
// receives that event, and one added meanwhile first hears the next.
void fanOut(display::Event& event) {
    // A callback may switch screens, and screens register as they come and go.
    for (const Registration& registration : std::vector(registrations()))
        registration.callback(*event.dataAs<SharingEvent>());
}

} // namespace

ISocialController& SocialManager::getController(const std::string& facebookAppId,
                                                const Callback<SharingEvent>& callback, std::string_view callbackID,
                                                bool useWeb) {
    // A callback without an id is not registered, as nothing could remove it later.
    if (callback && !callbackID.empty())
        addCallback(callback, callbackID);

    // After the first call facebookAppId and useWeb are ignored. A callback registered later has
    // missed the events of init() and has to ask isReady().
    static std::shared_ptr<ISocialController> social;
    if (!social) {
        if (useWeb)
            social = std::make_shared<SocialWebController>();
        else
            social = std::make_shared<SocialController>(facebookAppId);
        // The listeners must be in place before init(), which sends its result straight away.
        for (const std::string_view type : ISocialController::EVENT_TYPES)
            social->addEventListener(type, social.get(), [](display::Event& event) { fanOut(event); });
        social->init();
    }
    return *social;
}

void SocialManager::removeCallback(std::string_view callbackID) {
    std::erase_if(registrations(), [&](const Registration& registration) { return registration.id == callbackID; });
}

} // namespace api
