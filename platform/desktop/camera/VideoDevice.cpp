/*
 * Reaches a camera through libv4l2, with one object owning one descriptor from construction to
 * destruction.
 */
#include "platform/desktop/camera/VideoDevice.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <poll.h>

#include <thread>

namespace desktop {
namespace {

class LibV4lDevice final : public VideoDevice {
public:
    // O_NONBLOCK lets read() fail with EAGAIN instead of blocking; the waiting is left to
    // waitForFrame().
    explicit LibV4lDevice(const std::filesystem::path& node)
        : _descriptor(v4l2_open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {
        // Throwing here skips the destructor, so v4l2_close is not called on a negative
        // descriptor.
        if (_descriptor < 0)
            throw std::system_error(errno, std::generic_category(), "it cannot be opened");
    }
    ~LibV4lDevice() override { v4l2_close(_descriptor); }
    // A copy would close the same descriptor a second time.
    LibV4lDevice(const LibV4lDevice&) = delete;
    LibV4lDevice& operator=(const LibV4lDevice&) = delete;

    int ioctl(unsigned long request, void* argument) override { return v4l2_ioctl(_descriptor, request, argument); }
    long read(std::span<std::uint8_t> frame) override { return v4l2_read(_descriptor, frame.data(), frame.size()); }

    void waitForFrame(std::chrono::milliseconds atMost) override {
        // An answer without POLLIN, such as POLLERR, would make a retrying caller spin, so the
        // time is slept through instead.
        pollfd wanted{.fd = _descriptor, .events = POLLIN};
        // A device in trouble answers at once, every time.
        if (poll(&wanted, 1, static_cast<int>(atMost.count())) > 0 && (wanted.revents & POLLIN) == 0)
            std::this_thread::sleep_for(atMost);
    }

private:
    int _descriptor;
};

} // namespace

std::unique_ptr<VideoDevice> openVideoDevice(const std::filesystem::path& node) {
    return std::make_unique<LibV4lDevice>(node);
}

} // namespace desktop
