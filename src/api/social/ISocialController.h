#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/EventDispatcher.h"

#include <array>
#include <optional>

namespace api {

struct SharingEvent {
    /// One of ISocialController::EVENT_TYPES.
    std::string_view type;
    /// JSON for the answer to a request and for its failure.
    std::optional<std::string> data;
};

/// Posts pictures to Facebook and Twitter. Its events do not bubble, and carry a SharingEvent.
class ISocialController : public display::EventDispatcher {
public:
    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view NOTSUPPORTED = "not-supported";
    static constexpr std::string_view FB_LOGIN_CANCELLED = "fb-login-cancelled";
    static constexpr std::string_view FB_LOGIN_FAILED = "fb-login-failed";
    static constexpr std::string_view FB_REQUEST_FAILED = "fb-request-failed";
    static constexpr std::string_view FB_REQUEST_RESPONSE = "fb-request-response";
    static constexpr std::string_view FB_LOGOUT = "fb-logout";
    static constexpr std::string_view FB_NOTSUPPORTED = "fb-notsupported";
    static constexpr std::string_view TW_NOTSUPPORTED = "tw-notsupported";
    static constexpr std::array EVENT_TYPES{READY,           NOTSUPPORTED,      FB_LOGIN_CANCELLED,
                                            FB_LOGIN_FAILED, FB_REQUEST_FAILED, FB_REQUEST_RESPONSE,
                                            FB_LOGOUT,       FB_NOTSUPPORTED,   TW_NOTSUPPORTED};

    virtual void init() = 0;
    /// Has the player log in to Facebook first, if need be.
    virtual void postPhotoToFB(const std::string& message, const display::Bitmap& data) = 0;
    virtual void facebookLogin() = 0;
    virtual void facebookLogout() = 0;
    /// No event tells how it went.
    virtual void postTwitterPic(const std::string& message, const display::Bitmap& data) = 0;

    /// Says that the platform can share at all, not that either service can be used.
    virtual bool isReady() const = 0;
    virtual bool isFacebookSupported() const = 0;
    virtual bool isTwitterSupported() const = 0;
};

} // namespace api
