#pragma once

#include "platform/base/Files.h"

#include <optional>

namespace server {

/// What is kept to check a password by: scrypt of the hash that the client sends.
struct Verifier {
    base::Bytes salt;
    int cost = 0;
    base::Bytes key;
};

struct Account {
    int id = 0;
    std::string name;
    /// What the client hashes the password with.
    std::string passwordSalt;
    Verifier verifier;
    /// The groups of addresses (net::addressGroup()) from which it has logged in lately, the latest first, for the
    /// lockout. Only Database::findAccountToLogIn() reads them.
    std::vector<std::string> knownGroups;
};

struct Score {
    std::int64_t id = 0;
    std::string userName;
    int points = 0;
    /// Milliseconds since 1970.
    std::int64_t date = 0;
    /// Empty for a score without a photo.
    base::Bytes thumbnail;
};

/// One run of the game by one player.
struct Visit {
    std::string player;
    /// 0 for none.
    int id = 0;
};

struct TrackedEvent {
    int activity = 0;
    std::int64_t date = 0;
    std::optional<int> number;
    std::optional<std::string> text;
};

} // namespace server
