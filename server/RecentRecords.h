#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace server {

/// Records by key, each forgotten once a window has passed since it was last written to, so that only the keys of the
/// last two windows or so take room. Times are in milliseconds.
template <typename Key, typename Record>
class RecentRecords {
public:
    explicit RecentRecords(std::int64_t window) : _window(window) {}

    /// None once it is forgotten. Finding it does not make it recent.
    const Record* find(const Key& key, std::int64_t now) const {
        const auto found = _entries.find(key);
        return found != _entries.end() && isRecent(found->second, now) ? &found->second.record : nullptr;
    }
    Record* find(const Key& key, std::int64_t now) { return const_cast<Record*>(std::as_const(*this).find(key, now)); }

    /// A fresh one if it was forgotten.
    Record& write(const Key& key, std::int64_t now) {
        forgetOld(now);
        const auto [place, isNew] = _entries.try_emplace(key);
        Entry& entry = place->second;
        if (!isNew && !isRecent(entry, now))
            entry.record = Record{};
        entry.last = now;
        return entry.record;
    }

    void erase(const Key& key) { _entries.erase(key); }
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Record record{};
        std::int64_t last = 0;
    };

    bool isRecent(const Entry& entry, std::int64_t now) const { return now - entry.last < _window; }

    /// At most once a window, so that it costs about a step for each record written.
    void forgetOld(std::int64_t now) {
        if (now >= _lastSweep && now - _lastSweep < _window)
            return;
        _lastSweep = now;
        std::erase_if(_entries, [&](const auto& entry) { return !isRecent(entry.second, now); });
    }

    std::int64_t _window;
    std::int64_t _lastSweep = 0;
    std::map<Key, Entry> _entries;
};

} // namespace server
