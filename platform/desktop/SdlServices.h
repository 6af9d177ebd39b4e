#pragma once

#include "platform/desktop/RatingPrompt.h"
#include "platform/services/Browser.h"
#include "platform/services/System.h"

// The services that need the desktop session itself.
namespace desktop {

class SdlSystem final : public services::System {
public:
    std::string operatingSystem() const override;
    std::string manufacturer() const override { return ""; }
    void setKeepAwake(bool awake) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
};

class SdlBrowser final : public services::Browser {
public:
    bool open(const std::string& url) override;
};

/// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view url);

/// Shows a message box and waits for it. Closing it counts as "later".
RatingAnswer askForRating(const services::RatingTexts& texts);
/// Shows a message box with one button and waits for it.
void showNotice(const std::string& title, const std::string& text);

} // namespace desktop
