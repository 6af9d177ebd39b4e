#pragma once

#include "platform/services/Sharing.h"

#include <filesystem>

namespace desktop {

/// Sharing without an account of our own: saves the picture, with the message beside it, and opens the service's share
/// page in the browser. The player logs in there, and attaches the picture.
class BrowserSharing final : public services::Sharing {
public:
    /// Addresses to which the encoded message is appended. An empty one turns its service off.
    struct Pages {
        std::string facebook;
        std::string twitter;
    };

    /// Without a folder every share fails.
    BrowserSharing(std::filesystem::path folder, Pages pages) : _folder(std::move(folder)), _pages(std::move(pages)) {}

    bool isSupported() const override { return true; }
    void setReportListener(ReportListener listener) override { _listener = std::move(listener); }

    bool isFacebookSupported() const override { return !_pages.facebook.empty(); }
    void initFacebook(const std::string& /*appId*/) override {}
    bool isFacebookAuthenticated() const override { return true; }
    void authenticateWithFacebook(const std::string& permissions) override;
    void logOutOfFacebook() override;
    void postFacebookPhoto(const std::string& message, const display::Bitmap& picture) override;

    bool isTweetSheetAvailable() const override { return !_pages.twitter.empty(); }
    void showTweetSheet(const std::string& message, const display::Bitmap& picture) override;

private:
    struct Outcome {
        /// Empty when the picture could not be saved.
        std::filesystem::path file;
        /// Empty when all went well.
        std::string error;
    };

    Outcome share(const std::string& page, const std::string& message, const display::Bitmap& picture) const;
    std::filesystem::path save(const std::string& message, const display::Bitmap& picture) const;
    void report(services::SharingReport::Kind kind, std::string detail = "") const;

    std::filesystem::path _folder;
    Pages _pages;
    ReportListener _listener;
};

} // namespace desktop
