/*
 * Wraps the platform's rating service so that the game decides when the question appears. create()
 * hands over the texts and conditions, countEvent() reports progress towards them, and
 * checkForRating() shows the prompt once the service says that they are met. Each call asks for
 * support first, so callers need not.
 */
#include "managers/RatingPrompt.h"

#include "Constants.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace game {
namespace {

constexpr services::RatingConditions CONDITIONS{
    .daysSinceFirstLaunch = 0, .launches = 3, .events = 1, .daysUntilReminder = 1};

services::Rating& prompt() {
    return *services::Services::current().rating;
}

// Built anew for each use, since create() and show() both take the full set.
services::RatingTexts texts() {
    return {.title = std::string(Constants::REVIEWPROMPT_TITLE),
            .message = std::string(Constants::REVIEWPROMPT_MSG),
            .rate = std::string(Constants::REVIEWPROMPT_RATEIT),
            .later = std::string(Constants::REVIEWPROMPT_NOTNOW),
            .never = std::string(Constants::REVIEWPROMPT_NEVER)};
}

} // namespace

void RatingPrompt::create() {
    if (!prompt().isSupported()) {
        base::trace("[RatingPrompt] not supported here");
        return;
    }
    prompt().create("", texts(), CONDITIONS);
    // Leaves the moment of asking to checkForRating().
    prompt().setAutoPrompt(false);
    prompt().setTestMode(Constants::GAMEMODE_DEBUG);
}

void RatingPrompt::countEvent() {
    if (prompt().isSupported())
        prompt().countEvent();
}

void RatingPrompt::checkForRating() {
    base::trace("checkForRating()");
    if (prompt().isSupported() && prompt().areConditionsMet())
        prompt().show(texts());
}

} // namespace game
