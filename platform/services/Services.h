#pragma once

#include "platform/base/Current.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/services/Cameras.h"
#include "platform/services/Rating.h"
#include "platform/services/Sharing.h"
#include "platform/services/Storage.h"
#include "platform/services/System.h"
#include "platform/services/VideoAds.h"

#include <memory>

namespace services {

/// What the host gives the application. It fills in every service before the application starts;
/// one that the device lacks says so itself.
struct Services : base::Current<Services> {
    std::shared_ptr<System> system;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<VideoAds> ads;
    std::shared_ptr<Rating> rating;
    std::shared_ptr<Cameras> cameras;
    std::shared_ptr<Sharing> sharing;

    std::filesystem::path levelFile = base::assetDirectory() / "levels.json";
};

} // namespace services
