#pragma once

#include "platform/desktop/camera/VideoDevice.h"
#include "platform/services/Cameras.h"

#include <functional>
#include <thread>

namespace desktop {

/// The computer's cameras, through Video4Linux. The first counts as the front one, any other as a back one.
/// Waking a camera takes up to a second, so all that touches a device happens on another thread.
class V4lCameras final : public services::Cameras {
public:
    using Opener = std::function<std::unique_ptr<VideoDevice>(const std::filesystem::path& node)>;

    /// `registry` is the folder in which the kernel describes its video devices.
    explicit V4lCameras(std::filesystem::path registry = "/sys/class/video4linux", Opener opener = openVideoDevice);
    /// Waits until the device is closed.
    ~V4lCameras() override;

    /// Opens no device.
    std::vector<services::CameraInfo> list() override;
    std::unique_ptr<services::Camera> open(std::size_t index, const services::CaptureMode& mode) override;

private:
    class Feed;
    class FedCamera;

    std::filesystem::path _registry;
    Opener _opener;
    /// The N of /dev/videoN, for each camera of the latest list.
    std::vector<int> _numbers;
    std::shared_ptr<Feed> _feed;
    std::thread _worker;
};

} // namespace desktop
