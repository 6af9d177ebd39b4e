#pragma once

#include <string>

namespace services {

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address. False for any other, and when no browser took it.
    [[nodiscard]] virtual bool open(const std::string& url) = 0;
};

} // namespace services
