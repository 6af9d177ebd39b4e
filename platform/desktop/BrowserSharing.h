#pragma once

#include "platform/services/Sharing.h"

#include <filesystem>
#include <functional>

namespace desktop {

/// Sharing without an account of our own: saves the picture, with the message beside it, and opens the service's share
/// page in the browser. The player logs in there, and attaches the picture.
///
/// It stands in for the native tweet sheet, which shows its own errors: a tweet that fails is told to the player as
/// well as reported. A failed Facebook post is only reported; the share form tells the player.
class BrowserSharing final : public services::Sharing {
public:
    /// Shows the player a message and waits until it has been read.
    using Notice = std::function<void(const std::string& title, const std::string& text)>;

    /// Addresses to which the encoded message is appended. An empty one turns its service off.
    struct Pages {
        std::string facebook;
        std::string twitter;
    };

    /// Without a folder every share fails. Without a notice a failed tweet is only reported.
    BrowserSharing(std::filesystem::path folder, Pages pages, Notice notice = {})
        : _folder(std::move(folder)), _pages(std::move(pages)), _notice(std::move(notice)) {}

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
    Notice _notice;
    ReportListener _listener;
};

} // namespace desktop
