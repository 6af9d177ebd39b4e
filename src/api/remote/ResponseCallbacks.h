#pragma once

#include "api/data/Callbacks.h"
#include "api/data/Responses.h"

namespace api {

/// Who waits for which response. A response goes to one callback at most: the oldest of its type that has an owner.
/// Watchers hear it besides.
class ResponseCallbacks {
public:
    /// A one-shot entry goes at its delivery, and takes along the other entries of its `group`, unless that is 0.
    template <typename Data>
    void add(ResponseType<Data> type, const Callback<Data>& callback, bool persistent = false, int group = 0) {
        _entries.push_back(entry(type, callback, persistent, group));
    }
    /// Hears every response of the type, before the callback that takes it, and takes none.
    template <typename Data>
    void watch(ResponseType<Data> type, const Callback<Data>& callback) {
        _watchers.push_back(entry(type, callback, true, 0));
    }

    int newGroup() { return ++_lastGroup; }
    void removeAll(std::string_view type);
    void deliver(const Response& response);

private:
    struct ResponseCallbackData {
        std::string_view type;
        std::function<bool()> isWanted;
        std::function<void(const std::any&)> callback;
        bool persistent;
        int group;
    };

    template <typename Data>
    static ResponseCallbackData entry(ResponseType<Data> type, const Callback<Data>& callback, bool persistent,
                                      int group) {
        return {type.name, [callback] { return static_cast<bool>(callback); },
                [callback](const std::any& data) { callback(std::any_cast<const Data&>(data)); }, persistent, group};
    }

    std::vector<ResponseCallbackData> _entries;
    std::vector<ResponseCallbackData> _watchers;
    int _lastGroup = 0;
};

} // namespace api
