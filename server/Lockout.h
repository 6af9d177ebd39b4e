#pragma once

#include <cstdint>
#include <unordered_map>

namespace server {

/// Shuts an account for a while after several wrong passwords in quick succession. Times are in milliseconds.
class Lockout {
public:
    static constexpr int MAX_FAILURES = 5;
    /// How long after the last wrong password they are all forgotten.
    static constexpr std::int64_t DURATION = std::int64_t{5} * 60 * 1000;

    bool isLocked(int userId, std::int64_t now) const { return failures(userId, now) >= MAX_FAILURES; }
    void noteFailure(int userId, std::int64_t now) { _records[userId] = {failures(userId, now) + 1, now}; }
    void noteSuccess(int userId) { _records.erase(userId); }

private:
    struct Record {
        int failures;
        std::int64_t last;
    };

    int failures(int userId, std::int64_t now) const {
        const auto record = _records.find(userId);
        return record != _records.end() && now - record->second.last < DURATION ? record->second.failures : 0;
    }

    std::unordered_map<int, Record> _records;
};

} // namespace server
