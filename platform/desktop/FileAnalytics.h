#pragma once

#include "platform/services/Analytics.h"

#include <filesystem>
#include <optional>

namespace desktop {

/// Writes each hit as a line of JSON. Nothing leaves the machine.
class FileAnalytics final : public services::Analytics {
public:
    static constexpr std::uintmax_t DEFAULT_SIZE_CAP = 1U << 20U;

    /// When a hit would take the file past its cap, the older half of the file goes.
    FileAnalytics(bool supported, std::filesystem::path file, std::uintmax_t sizeCap = DEFAULT_SIZE_CAP)
        : _supported(supported), _file(std::move(file)), _sizeCap(sizeCap) {}

    bool isSupported() const override { return _supported; }
    void createTracker(const std::string& propertyId) override { _propertyId = propertyId; }
    void send(const services::AnalyticsHit& hit) override;

private:
    void append(const std::string& line) const;

    bool _supported;
    std::filesystem::path _file;
    std::uintmax_t _sizeCap;
    std::optional<std::string> _propertyId;
};

} // namespace desktop
