#pragma once

#include "server/RecentRecords.h"
#include "server/Records.h"

#include <algorithm>
#include <string>

namespace server {

/// Shuts an account for a while after several wrong passwords in quick succession: to the address that sent them, and
/// to everybody but its owner once there are many more from all addresses together. Its owner is wherever it has
/// logged in from lately (Account::knownGroups). Times are in milliseconds.
class Lockout {
public:
    /// In a row, from one address.
    static constexpr int MAX_FAILURES = 5;
    /// From all addresses together.
    static constexpr int MAX_ACCOUNT_FAILURES = 50;
    /// How long after the last wrong password they are all forgotten.
    static constexpr std::int64_t DURATION = std::int64_t{5} * 60 * 1000;

    bool isLocked(const Account& account, const std::string& address, std::int64_t now) const {
        if (count(_byAddress.find({account.id, address}, now)) >= MAX_FAILURES)
            return true;
        // Strangers cannot shut the owner out of its own account, wherever they guess from.
        return std::ranges::find(account.knownGroups, address) == account.knownGroups.end() &&
               count(_byAccount.find(account.id, now)) >= MAX_ACCOUNT_FAILURES;
    }

    /// A password counts as wrong from the moment it is sent to be checked, so that guesses side by side cannot pass
    /// the limits, and neither can those whose check never ends.
    void noteGuess(int userId, const std::string& address, std::int64_t now) {
        ++_byAddress.write({userId, address}, now);
        ++_byAccount.write(userId, now);
    }

    /// The guess was never checked, because its client left before the check began: it is taken back.
    void takeBack(int userId, const std::string& address, std::int64_t now) {
        for (int* failures : {_byAddress.find({userId, address}, now), _byAccount.find(userId, now)}) {
            if (failures && *failures > 0)
                --*failures;
        }
    }

    /// The guess was right after all: it is taken back, and the address's run of wrong ones ends.
    void noteSuccess(int userId, const std::string& address, std::int64_t now) {
        _byAddress.erase({userId, address});
        if (int* failures = _byAccount.find(userId, now); failures && *failures > 0)
            --*failures;
    }

private:
    static int count(const int* failures) { return failures ? *failures : 0; }

    RecentRecords<std::pair<int, std::string>, int> _byAddress{DURATION};
    RecentRecords<int, int> _byAccount{DURATION};
};

} // namespace server
