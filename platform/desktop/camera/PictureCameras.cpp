/*
 * Serves still pictures as cameras: opening one crops its picture to the requested size at once,
 * and the camera then delivers that single frame.
 */
#include "platform/desktop/camera/PictureCameras.h"

#include "platform/desktop/camera/Framing.h"

#include <utility>

namespace desktop {
namespace {

class PictureCamera final : public services::Camera {
public:
    PictureCamera(const display::Bitmap& picture, display::Size size) { cropAndScale(picture, size, _frame); }

    // The prepared frame is moved out, not copied, so the flag must turn later calls away before
    // they touch _frame.
    bool takeFrame(display::Bitmap& frame) override {
        if (std::exchange(_isTaken, true))
            return false;
        frame = std::move(_frame);
        return true;
    }
    bool hasFailed() const override { return false; }

private:
    display::Bitmap _frame;
    bool _isTaken = false;
};

} // namespace

std::vector<services::CameraInfo> PictureCameras::list() {
    std::vector<services::CameraInfo> cameras(_pictures.size(), {"Picture", services::CameraPosition::Back});
    if (!cameras.empty())
        cameras.front().position = services::CameraPosition::Front;
    return cameras;
}

// An index past the last picture throws std::out_of_range.
std::unique_ptr<services::Camera> PictureCameras::open(std::size_t index, const services::CaptureMode& mode) {
    return std::make_unique<PictureCamera>(_pictures.at(index), mode.size);
}

} // namespace desktop
