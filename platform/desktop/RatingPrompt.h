#pragma once

#include "platform/services/Rating.h"

#include <functional>

namespace desktop {

enum class RatingAnswer { Rate, Later, Never };

/// Keeps its counts and the player's answer in a local store, and opens the store page in the browser.
class RatingPrompt final : public services::Rating {
public:
    using Question = std::function<RatingAnswer(const services::RatingTexts&)>;

    /// Without an address, or a way to ask, the prompt is not supported.
    RatingPrompt(std::string storeUrl, Question ask) : _storeUrl(std::move(storeUrl)), _ask(std::move(ask)) {}

    bool isSupported() const override { return !_storeUrl.empty() && _ask; }
    void create(const std::string& appId, const services::RatingTexts& texts,
                const services::RatingConditions& conditions) override;
    void setAutoPrompt(bool automatic) override { _automatic = automatic; }
    void setTestMode(bool testing) override { _testing = testing; }

    void countEvent() override;
    bool areConditionsMet() const override;
    void show(const services::RatingTexts& texts) override;

private:
    std::string _storeUrl;
    Question _ask;
    services::RatingTexts _texts;
    services::RatingConditions _conditions;
    bool _created = false;
    bool _automatic = true;
    bool _testing = false;
};

} // namespace desktop
