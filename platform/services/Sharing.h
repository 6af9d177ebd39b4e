#pragma once

#include "platform/display/Bitmap.h"

#include <functional>
#include <string>

namespace services {

struct SharingReport {
    enum class Kind {
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        RequestFailed,
        RequestAnswered,
        TweetCancelled,
        TweetFailed,
        TweetFinished,
    };

    Kind kind;
    /// JSON for a request and for a finished dialog; the error's text for any other failure.
    std::string detail;
    /// Which of Facebook's dialogs it was.
    std::string dialog;
};

/// Posting pictures to Facebook and Twitter. A report may come before the operation that it answers has returned.
class Sharing {
public:
    using ReportListener = std::function<void(const SharingReport&)>;

    virtual ~Sharing() = default;

    /// Where it is not, nothing else may be called.
    virtual bool isSupported() const = 0;
    virtual void setReportListener(ReportListener listener) = 0;

    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(const std::string& appId) = 0;
    virtual bool isFacebookAuthenticated() const = 0;
    virtual void authenticateWithFacebook(const std::string& permissions) = 0;
    virtual void logOutOfFacebook() = 0;
    virtual void postFacebookPhoto(const std::string& message, const display::Bitmap& picture) = 0;

    virtual bool isTweetSheetAvailable() const = 0;
    virtual void showTweetSheet(const std::string& message, const display::Bitmap& picture) = 0;
};

} // namespace services
