#pragma once

#include "platform/services/Cameras.h"

namespace desktop {

/// Cameras that each look at one picture. The first is at the front, any other at the back.
class PictureCameras final : public services::Cameras {
public:
    explicit PictureCameras(std::vector<display::Bitmap> pictures = {}) : _pictures(std::move(pictures)) {}

    std::vector<services::CameraInfo> list() override;
    std::unique_ptr<services::Camera> open(std::size_t index, const services::CaptureMode& mode) override;

private:
    std::vector<display::Bitmap> _pictures;
};

} // namespace desktop
