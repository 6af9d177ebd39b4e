#pragma once

#include "server/RecentRecords.h"

#include <algorithm>
#include <string>

namespace server {

/// How much of something each key may still use in its current period, which begins with its first use once the last
/// has ended. Times are in milliseconds.
class Quota {
public:
    static constexpr std::int64_t MINUTE = 60'000;
    static constexpr std::int64_t HOUR = 60 * MINUTE;

    Quota(int perPeriod, std::int64_t period) : _perPeriod(perPeriod), _length(period), _periods(period) {}

    int left(const std::string& key, std::int64_t now) const {
        const Period* current = _periods.find(key, now);
        return current && isCurrent(*current, now) ? std::max(0, _perPeriod - current->used) : _perPeriod;
    }

    void use(const std::string& key, int amount, std::int64_t now) {
        Period& current = _periods.write(key, now);
        if (!isCurrent(current, now))
            current = {now, 0};
        current.used += amount;
    }

private:
    struct Period {
        std::int64_t since = 0;
        int used = 0;
    };

    bool isCurrent(const Period& period, std::int64_t now) const {
        return now >= period.since && now - period.since < _length;
    }

    int _perPeriod;
    std::int64_t _length;
    /// A key that has used nothing for a period has its whole share again, so it need not be known.
    RecentRecords<std::string, Period> _periods;
};

} // namespace server
