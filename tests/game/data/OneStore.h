/*
 * Stands in for storage by acting as both the Storage and the single Store it opens. Texts that
 * are set wait in a private map and become readable only at flush, so a test can tell a saved
 * value from one merely set.
 */
#pragma once

#include "platform/services/Storage.h"

#include <map>
#include <utility>

namespace game {

/// A storage that shows what has been flushed to the game's store, and can be broken.
class OneStore : public services::Storage, private services::Store {
public:
    std::map<std::string, std::string, std::less<>> flushed;
    bool broken = false;

    Store& open(std::string_view name) override {
        if (broken || name != "zt_perkwell")
            throw services::StorageError("no such store");
        return *this;
    }

private:
    std::optional<std::string> getText(std::string_view key) const override {
        const auto found = flushed.find(key);
        return found == flushed.end() ? std::nullopt : std::optional(found->second);
    }
    void setText(std::string_view key, std::string text) override { _waiting[std::string(key)] = std::move(text); }
    void flush() override {
        // merge adds only keys that _waiting lacks, so new values win: {a:3} over {a:1, b:2}
        // becomes {a:3, b:2}. Merging the other way would keep the old a.
        _waiting.merge(flushed);
        flushed = std::exchange(_waiting, {});
    }

    std::optional<base::Bytes> getBytes(std::string_view) const override { return std::nullopt; }
    void setBytes(std::string_view, base::Bytes) override { throw services::StorageError("texts only"); }
    void remove(std::string_view) override { throw services::StorageError("nothing is ever removed"); }

    decltype(flushed) _waiting;
};

} // namespace game
