#pragma once

#include "server/RecentRecords.h"

#include <algorithm>
#include <string>

namespace server {

/// How many tracked events each address may still leave this minute, however many connections it opens. Times are in
/// milliseconds.
class TrackingQuota {
public:
    static constexpr std::int64_t MINUTE = 60'000;

    explicit TrackingQuota(int perMinute) : _perMinute(perMinute) {}

    int left(const std::string& address, std::int64_t now) const {
        const Minute* minute = _minutes.find(address, now);
        return minute && minute->isCurrent(now) ? std::max(0, _perMinute - minute->used) : _perMinute;
    }

    void use(const std::string& address, int events, std::int64_t now) {
        Minute& minute = _minutes.write(address, now);
        if (!minute.isCurrent(now))
            minute = {now, 0};
        minute.used += events;
    }

private:
    struct Minute {
        std::int64_t since = 0;
        int used = 0;

        bool isCurrent(std::int64_t now) const { return now >= since && now - since < MINUTE; }
    };

    int _perMinute;
    /// An address that has kept nothing for a minute has its whole share again, so it need not be known.
    RecentRecords<std::string, Minute> _minutes{MINUTE};
};

} // namespace server
