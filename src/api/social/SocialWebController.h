#pragma once

#include "api/social/ISocialController.h"

namespace api {

/// A web build cannot share: this controller never becomes ready, and sends no event.
class SocialWebController final : public ISocialController {
public:
    void init() override {}
    void postPhotoToFB(const std::string& /*message*/, const display::Bitmap& /*data*/) override {}
    void facebookLogin() override {}
    void facebookLogout() override {}
    void postTwitterPic(const std::string& /*message*/, const display::Bitmap& /*data*/) override {}

    bool isReady() const override { return false; }
    bool isFacebookSupported() const override { return false; }
    bool isTwitterSupported() const override { return false; }
};

} // namespace api
