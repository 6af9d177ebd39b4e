#include "api/remote/ResponseCallbacks.h"

#include <algorithm>

namespace api {

void ResponseCallbacks::removeAll(std::string_view type) {
    std::erase_if(_entries, [type](const auto& entry) { return entry.type == type; });
}

void ResponseCallbacks::deliver(const Response& response) {
    std::erase_if(_entries, [](const auto& entry) { return !entry.isWanted(); });
    const auto oldest = std::ranges::find_if(_entries, [&](const auto& entry) { return entry.type == response.type; });
    if (oldest == _entries.end())
        return;

    // The registry is put in order first: the callback may register again, or cause the next response.
    const ResponseCallbackData taker = *oldest;
    if (!taker.persistent)
        _entries.erase(oldest);
    if (taker.group != 0)
        std::erase_if(_entries, [&](const auto& entry) { return entry.group == taker.group; });
    taker.callback(response.data);
}

} // namespace api
