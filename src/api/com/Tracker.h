#pragma once

#include "api/com/LocalStore.h"

namespace api {

/// The player's tracking id, the numbers of this run's visit, and the events that wait for the game's room.
class Tracker {
public:
    Tracker() : _tkPlayerGUID(getCachedPlayerGUID()) {}

    /// An event that happens now, as the server takes it.
    net::ServerObject makeEvent(int aid, int dataInt, const std::string& dataVar) const;
    /// Keeps it under the server's number for this visit, or until that is known under a number of our own.
    void cacheTrackingEvent(const net::ServerObject& event);
    /// The stored events as the parameters of one request for each visit. They have left the store by then.
    std::vector<net::ServerObject> takeBatches();

    void processTrackingResponse(const net::ServerObject& answer);

private:
    std::string getCachedPlayerGUID() const;
    void setCachedPlayerGUID(const std::string& guid);
    int cacheVID();
    std::map<int, net::ServerArray> takeVisits(const std::string& field);

    LocalStore _store{"zt_tk"};
    std::string _tkPlayerGUID;
    /// The server's number for this visit.
    int _tkLocalVID = -1;
    /// Our own.
    int _tkCacheVID = -1;
};

} // namespace api
