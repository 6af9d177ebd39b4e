#pragma once

#include <memory>

namespace display {

/// While any scope is open, objects that leave the tree stay in memory. Every dispatch, touch and step of the display
/// opens one, which is why a handler may remove its own object and go on using `this`.
class ReleaseScope {
public:
    ReleaseScope();
    ~ReleaseScope();
    ReleaseScope(const ReleaseScope&) = delete;
    ReleaseScope& operator=(const ReleaseScope&) = delete;

    /// Holds the object until the outermost scope closes.
    void keep(std::shared_ptr<void> object) const;
};

} // namespace display
