#pragma once

#include <string>

namespace services {

/// What the application asks of the operating system itself.
class System {
public:
    virtual ~System() = default;

    /// On iOS it ends with the hardware model.
    virtual std::string operatingSystem() const = 0;
    virtual std::string manufacturer() const = 0;
    virtual void setKeepAwake(bool awake) = 0;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

} // namespace services
