#pragma once

#include <string>

namespace services {

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
};

struct RatingConditions {
    int daysSinceFirstLaunch = 0;
    int launches = 0;
    int events = 0;
    /// After the player has answered "later".
    int daysUntilReminder = 0;
};

/// The rate-this-app prompt.
class Rating {
public:
    virtual ~Rating() = default;

    virtual bool isSupported() const = 0;
    /// Counts one launch.
    virtual void create(const std::string& appId, const RatingTexts& texts, const RatingConditions& conditions) = 0;
    /// Whether the event that meets the conditions shows the prompt by itself. On at first.
    virtual void setAutoPrompt(bool automatic) = 0;
    /// In test mode the conditions always count as met.
    virtual void setTestMode(bool testing) = 0;

    virtual void countEvent() = 0;
    virtual bool areConditionsMet() const = 0;
    virtual void show(const RatingTexts& texts) = 0;
};

} // namespace services
