/*
 * Translates activity ids and screen names into hits. An event is looked up in a table that gives
 * its name and its kind, and the kind decides which parameters the service gets. The details of
 * events and named screens travel as custom fields along with the game's own. What is to be sent
 * passes through one function, which drops it unless init() has found a supported service.
 */
#include "managers/AnalyticsManager.h"

#include "BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using Hit = services::AnalyticsHit;
using Fields = std::map<std::string, Hit::Value>;
using enum Hit::Kind;

// One row of the table that trackEvent() searches by id.
struct Activity {
    int id;
    const char* action;
    Hit::Kind kind;
    /// An event's category, or a social hit's network.
    const char* group = "";
};

// Searched from the front, so the rows may stand in any order, but an id that came twice would
// find its first row. An id without a row is not reported.
constexpr auto ACTIVITIES = std::to_array<Activity>({
    {62, "game-launch", ScreenView},
    {ActivityId::GAME_START, "game-start", Event, "game"},
    {ActivityId::GAME_LEVEL, "game-level", Event, "game"},
    {ActivityId::GAME_OVER, "game-over", Event, "game"},
    {ActivityId::GAME_RETRY, "game-retry", Event, "game"},
    {ActivityId::GAME_WIN, "game-win", Event, "game"},
    {68, "facesnap-launch", ScreenView},
    {69, "facesnap-highscores", ScreenView},
    {70, "facesnap-snapshot", ScreenView},
    {71, "facesnap-snapshot-complete", Event, "ov"},
    {72, "facesnap-login", ScreenView},
    {73, "facesnap-signup", ScreenView},
    {74, "facesnap-score-submit", Event, "ov"},
    {75, "facesnap-close", Event, "ov"},
    {76, "ov-connection-failed", Event, "ov"},
    {77, "facesnap-terms", ScreenView},
    {78, "facesnap-show", ScreenView},
    {79, "logout", Event, "ov"},
    {ActivityId::GAME_RESUME, "game-resume", Event, "game"},
    {81, "facesnap-twitter-share", Social, "Twitter"},
    {82, "facesnap-facebook-screen", ScreenView},
    {83, "facesnap-facebook-share", Social, "Facebook"},
    {ActivityId::GAME_LEVEL_COMPLETE, "game-level-complete", Event, "game"},
    {ActivityId::GAME_HIGHSCORE, "game-highscore", Event, "game"},
});

bool initialized = false;

services::Analytics& reporter() {
    return *services::Services::current().analytics;
}

bool checkInitialized() {
    if (!initialized)
        base::trace("AnalyticsManager: Not Init");
    return initialized;
}

// Drops hits silently. The two session calls rely on this check alone, whereas trackEvent() and
// trackScreen() call checkInitialized() first and so leave a trace.
void send(Hit::Kind kind, Fields parameters, Fields customFields = {}) {
    if (initialized && reporter().isSupported())
        reporter().send({kind, std::move(parameters), std::move(customFields)});
}

// Works on its own copy. A map's insert() keeps a key that is already there, so a caller's value
// would win over these.
Fields withGameFields(Fields fields) {
    fields.insert({{"zt-gameid", settings::CATALOGUE_NUMBER}, {"zt-gamename", "perkwell"}});
    return fields;
}

} // namespace

// Where analytics is not supported the flag stays false, and later calls do nothing but trace at
// most.
void AnalyticsManager::init() {
    if (!reporter().isSupported()) {
        base::trace("AnalyticsManager: analytics is not supported here");
        return;
    }
    reporter().createTracker(settings::ANALYTICS_PROPERTY_ID);
    initialized = true;
}

// With id 64 and dataInt 3 this sends an Event of category "game", with action and label
// "game-level" and value 3. The custom fields repeat the 3 and carry the 64 twice, as "&cm1" and
// "aid".
void AnalyticsManager::trackEvent(int aid, int dataInt, const std::optional<std::string>& dataVar) {
    const auto* known = std::ranges::find(ACTIVITIES, aid, &Activity::id);
    // The row may be read only after this check, as an unknown id gives the end of the table.
    // checkInitialized() stands first, so a call before init() is traced even if its id is
    // unknown.
    if (!checkInitialized() || known == ACTIVITIES.end())
        return;

    const char* action = known->action;
    const Fields fields = withGameFields({{"&cm1", aid},
                                          {"action", action},
                                          {"aid", aid},
                                          {"data-int", dataInt},
                                          {"data-var", dataVar ? Hit::Value(*dataVar) : Hit::Value()}});
    switch (known->kind) {
    case ScreenView:
        // A screen hit has no value parameter, so dataInt reaches the service in the custom fields
        // alone.
        send(ScreenView, {{"name", action}}, fields);
        base::trace("logScreen: ", action, ",", dataInt);
        break;
    case Event:
        send(Event, {{"category", known->group}, {"action", action}, {"label", action}, {"value", dataInt}}, fields);
        base::trace("logEvent: ", action, ",", dataInt);
        break;
    case Social:
        send(Social, {{"network", known->group}, {"action", action}}, fields);
        base::trace("logSocial: ", action, ",", dataInt);
        break;
    }
}

void AnalyticsManager::trackScreen(const std::string& name, const std::string& value) {
    if (checkInitialized())
        send(ScreenView, {{"name", name}}, withGameFields({{"action", "screen"}, {"data", value}}));
}

// Sent as a screen with a fixed name and without the game's fields.
void AnalyticsManager::startSession() {
    send(ScreenView, {{"name", "app-start"}});
}

void AnalyticsManager::endSession() {
    send(ScreenView, {{"name", "app-stop"}});
}

} // namespace game
