#include "platform/display/ReleaseScope.h"

#include <vector>

namespace display {
namespace {

int openScopes = 0;

std::vector<std::shared_ptr<void>>& keptObjects() {
    static std::vector<std::shared_ptr<void>> objects;
    return objects;
}

} // namespace

ReleaseScope::ReleaseScope() {
    ++openScopes;
}

ReleaseScope::~ReleaseScope() {
    // One at a time, and with the scope still open: a destructor may hand in more.
    while (openScopes == 1 && !keptObjects().empty()) {
        const std::shared_ptr<void> last = std::move(keptObjects().back());
        keptObjects().pop_back();
    }
    --openScopes;
}

void ReleaseScope::keep(std::shared_ptr<void> object) const { // NOLINT: asking for a scope proves that one is open.
    keptObjects().push_back(std::move(object));
}

} // namespace display
