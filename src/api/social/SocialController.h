/*
 * Implements sharing on top of the platform's service, which is fetched once at construction.
 * Calls go straight to that service, and its answers come back through handleReport() as events.
 * The _ready flag stands in front of both, so init() has to run before anything else has an
 * effect.
 */
#pragma once

#include "api/social/ISocialController.h"
#include "platform/services/Sharing.h"

namespace api {

/// Shares through the platform's service.
class SocialController final : public ISocialController {
public:
    explicit SocialController(std::string facebookAppId);

    /// Sends READY or NOTSUPPORTED.
    void init() override;
    void postPhotoToFB(const std::string& message, const display::Bitmap& data) override;
    void facebookLogin() override;
    void facebookLogout() override;
    void postTwitterPic(const std::string& message, const display::Bitmap& data) override;

    bool isReady() const override { return _ready; }
    bool isFacebookSupported() const override { return _ready && _service->isFacebookSupported(); }
    bool isTwitterSupported() const override { return _ready && _service->isTweetSheetAvailable(); }

private:
    // Keeps its own message and picture, since the references given to postPhotoToFB() need not
    // last until the login is done.
    struct Post {
        std::string message;
        display::Bitmap data;
    };

    void handleReport(const services::SharingReport& report);
    void postQueued();
    void send(std::string_view type, std::optional<std::string> data = std::nullopt);

    std::string _facebookAppId;
    std::shared_ptr<services::Sharing> _service;
    // Set by init() and never cleared. While it is false, both support checks answer no without
    // asking the service.
    bool _ready = false;
    /// Waits for the Facebook login.
    std::optional<Post> _fbQueued;
};

} // namespace api
