#pragma once

#include <map>
#include <string>
#include <variant>

namespace services {

struct AnalyticsHit {
    enum class Kind { ScreenView, Event, Social };
    /// None, a number or a text.
    using Value = std::variant<std::monostate, int, std::string>;

    Kind kind = Kind::ScreenView;
    /// What the kind of hit is made of: "name"; "category", "action", "label" and "value"; "network" and "action".
    std::map<std::string, Value> parameters;
    std::map<std::string, Value> customFields;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    /// Hits that are sent before this are lost.
    virtual void createTracker(const std::string& propertyId) = 0;
    virtual void send(const AnalyticsHit& hit) = 0;
};

} // namespace services
