#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace desktop {

/// The system calls on an open Video4Linux device. They fail as those do: with -1, and the reason in errno.
class VideoDevice {
public:
    virtual ~VideoDevice() = default;

    virtual int ioctl(unsigned long request, void* argument) = 0;
    /// Gives the length of a frame, or fails with EAGAIN while there is none. The first call starts the stream.
    virtual long read(std::span<std::uint8_t> frame) = 0;
    /// Returns when a frame may be ready, or when the time is up.
    virtual void waitForFrame(std::chrono::milliseconds atMost) = 0;
};

/// Opens it through libv4l2, which turns whatever the camera speaks into RGB. Throws std::system_error.
std::unique_ptr<VideoDevice> openVideoDevice(const std::filesystem::path& node);

} // namespace desktop
