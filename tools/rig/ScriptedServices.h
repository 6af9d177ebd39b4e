#pragma once

#include "platform/services/Browser.h"
#include "platform/services/System.h"

#include <vector>

// What stands in for the desktop session where there is none.
namespace drive {

/// Opens nothing, and says so unless it is told to accept.
struct ScriptedBrowser final : services::Browser {
    bool accepts = false;
    std::vector<std::string> requests;

    bool open(const std::string& url) override {
        requests.push_back(url);
        return accepts;
    }
};

struct ScriptedSystem final : services::System {
    std::string osName = "Linux";
    std::string maker;
    bool keptAwake = false;
    std::string clipboardText;

    std::string operatingSystem() const override { return osName; }
    std::string manufacturer() const override { return maker; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    std::string clipboard() const override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
};

} // namespace drive
