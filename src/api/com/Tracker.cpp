/*
 * Builds tracking events, stores them by visit and hands them back in batches. Events go to one of
 * two fields: one for visits that the server has numbered, the other for visits known only by a
 * local number. An answer from the server supplies the player's id and the visit number, and from
 * then on new events carry both and go to the first field. Taking the batches empties both fields.
 */
#include "api/com/Tracker.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace api {
namespace {

constexpr const char* GUID = "guid";
constexpr const char* LAST_CACHED_VID = "lastCachedVID";
constexpr const char* CACHED_VISITS = "cachedVisits";
constexpr const char* VISITS = "visits";
constexpr int FIRST_CACHE_VID = 1000;

net::ServerObject batch(int vid, net::ServerArray events, bool isCurrentVisit) {
    return {{"VID", vid}, {"Array", std::move(events)}, {"IsCurrentVisit", isCurrentVisit}};
}

} // namespace

net::ServerObject Tracker::makeEvent(int aid, int dataInt, const std::string& dataVar) const {
    net::ServerObject event{{"PlayerGUID", _tkPlayerGUID},
                            {"PlayerVID", _tkLocalVID},
                            {"AID", aid},
                            {"DateTime", base::Clock::current().date()}};
    // A negative number means that the event has none; 0 is a real value and is sent.
    if (dataInt >= 0)
        event.put("DataInt", dataInt);
    if (!dataVar.empty())
        event.put("DataVar", dataVar);
    return event;
}

void Tracker::cacheTrackingEvent(const net::ServerObject& event) {
    // The number is -1 until an answer brings one, so earlier events of the same run are stored
    // under the local number.
    const bool isNumbered = _tkLocalVID >= 0;
    _store.append(isNumbered ? VISITS : CACHED_VISITS,
                  {{"VID", isNumbered ? _tkLocalVID : cacheVID()}, {"Event", event}});
    _store.flush();
}

std::vector<net::ServerObject> Tracker::takeBatches() {
    std::vector<net::ServerObject> batches;
    for (auto& [vid, events] : takeVisits(VISITS))
        batches.push_back(batch(vid, std::move(events), false));
    for (auto& [vid, events] : takeVisits(CACHED_VISITS))
        batches.push_back(batch(-1, std::move(events), vid == _tkCacheVID));
    _store.flush();
    return batches;
}

void Tracker::processTrackingResponse(const net::ServerObject& answer) {
    if (const auto* guid = answer.find<std::string>("PlayerGUID"); guid && !guid->empty() && *guid != _tkPlayerGUID) {
        _tkPlayerGUID = *guid;
        setCachedPlayerGUID(*guid);
    }
    // A missing or non-positive number leaves the present one as it is.
    if (const int vid = answer.get<int>("PlayerVID").value_or(0); vid > 0)
        _tkLocalVID = vid;
}

// The constructor calls this to fill _tkPlayerGUID, so _store must stay declared before that
// member.
std::string Tracker::getCachedPlayerGUID() const {
    return _store.text(GUID);
}

void Tracker::setCachedPlayerGUID(const std::string& guid) {
    _store.setText(GUID, guid);
    _store.flush();
}

int Tracker::cacheVID() {
    if (_tkCacheVID < 0) {
        // Chosen once for each run, when first needed. A stored 1004 gives 1005, and anything that
        // comes out below 1000 is raised to 1000. Writing it back keeps the next run from using
        // the same number.
        _tkCacheVID = std::max(FIRST_CACHE_VID, base::toInt(base::textToNumber(_store.text(LAST_CACHED_VID)) + 1));
        _store.setText(LAST_CACHED_VID, std::to_string(_tkCacheVID));
    }
    return _tkCacheVID;
}

std::map<int, net::ServerArray> Tracker::takeVisits(const std::string& field) {
    std::map<int, net::ServerArray> visits;
    // Events with the same number are gathered in their stored order, and the map yields the
    // visits by rising number. Entries without a number or an event are dropped, and clearing the
    // field below removes them for good.
    for (const net::ServerObject& stored : _store.list(field)) {
        const auto* vid = stored.find<int>("VID");
        if (const auto* event = stored.find<net::ServerObject>("Event"); vid && event)
            visits[*vid].emplace_back(*event);
    }
    _store.setList(field, {});
    return visits;
}

} // namespace api
