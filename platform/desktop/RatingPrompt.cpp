/*
 * Decides when to ask the player for a rating and remembers the outcome between runs. create()
 * notes the first launch and counts this one; countEvent() counts on and, in automatic mode, calls
 * show() once the conditions are met. The counts, dates and answer live as text in one store,
 * which each check reads afresh.
 */
#include "platform/desktop/RatingPrompt.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/services/Services.h"

#include <cmath>

namespace desktop {
namespace {

constexpr std::string_view STORE = "rating";
constexpr std::string_view FIRST_LAUNCH = "firstLaunch";
constexpr std::string_view LAUNCHES = "launches";
constexpr std::string_view EVENTS = "events";
constexpr std::string_view PUT_OFF_AT = "putOffAt";
constexpr std::string_view ANSWER = "answer";

services::Store& store() {
    return services::Services::current().storage->open(STORE);
}

// A missing entry and one that does not give a finite number are treated alike, as none.
std::optional<double> read(std::string_view key) {
    const std::optional<std::string> text = store().getText(key);
    const double number = text ? base::textToNumber(*text) : NAN;
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Flushes each entry at once. A storage error is only traced, so the caller goes on without the
// entry saved.
void write(std::string_view key, std::string text) {
    try {
        store().setText(key, std::move(text));
        store().flush();
    } catch (const services::StorageError& error) {
        base::trace("rating prompt: ", error.what());
    }
}

void count(std::string_view key) {
    write(key, base::numberToText(read(key).value_or(0) + 1));
}

void noteDate(std::string_view key) {
    write(key, std::to_string(base::Clock::current().date()));
}

// A missing date counts as long past, so a player who never put the question off is not held back
// by the reminder delay. Three days are 259,200,000 milliseconds.
bool daysHavePassed(std::string_view since, int days) {
    constexpr double MILLIS_PER_DAY = 86'400'000;
    const std::optional<double> date = read(since);
    return !date || static_cast<double>(base::Clock::current().date()) >= *date + days * MILLIS_PER_DAY;
}

} // namespace

void RatingPrompt::create(const std::string& /*appId*/, const services::RatingTexts& texts,
                          const services::RatingConditions& conditions) {
    if (!isSupported())
        return;
    _texts = texts;
    _conditions = conditions;
    _created = true;
    if (!read(FIRST_LAUNCH))
        noteDate(FIRST_LAUNCH);
    // Each call counts as a launch, so call create() once per run.
    count(LAUNCHES);
}

void RatingPrompt::countEvent() {
    if (!_created)
        return;
    count(EVENTS);
    if (_automatic && areConditionsMet())
        show(_texts);
}

bool RatingPrompt::areConditionsMet() const {
    // In test mode, having been created is enough, whatever the counts or an earlier answer.
    if (!_created || _testing)
        return _created;
    return !store().getText(ANSWER) && read(LAUNCHES).value_or(0) >= _conditions.launches &&
           read(EVENTS).value_or(0) >= _conditions.events &&
           daysHavePassed(FIRST_LAUNCH, _conditions.daysSinceFirstLaunch) &&
           daysHavePassed(PUT_OFF_AT, _conditions.daysUntilReminder);
}

void RatingPrompt::show(const services::RatingTexts& texts) {
    if (!isSupported())
        return;
    const RatingAnswer answer = _ask(texts);
    // Only "never" or a store page that opened ends the asking for good. If the browser fails to
    // open it, the player counts as having put it off and is asked again later.
    if (answer == RatingAnswer::Never)
        write(ANSWER, "never");
    else if (answer == RatingAnswer::Rate && services::Services::current().browser->open(_storeUrl))
        write(ANSWER, "rated");
    else
        noteDate(PUT_OFF_AT);
}

} // namespace desktop
