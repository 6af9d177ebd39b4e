#pragma once

#include "platform/desktop/camera/VideoDevice.h"
#include "platform/services/Cameras.h"

namespace desktop {

/// Gets frames of one size out of a device. Both operations wait for it, and throw std::runtime_error with the reason
/// when it cannot serve.
class Capture {
public:
    /// A camera that gives no picture in so many tries, of a tenth of a second at most, has failed.
    static constexpr int MAX_EMPTY_TRIES = 100;

    Capture(std::unique_ptr<VideoDevice> device, const services::CaptureMode& mode);

    /// One try. False, with nothing changed, when no whole frame has come.
    bool next(display::Bitmap& frame);

private:
    void setFormat();
    void setRate(unsigned fps);
    int ask(unsigned long request, void* argument);
    void unpack();

    std::unique_ptr<VideoDevice> _device;
    display::Size _size;
    /// A frame as the device gives it: rows of red, green and blue bytes, which may be padded.
    base::Bytes _raw;
    std::size_t _rowLength = 0;
    display::Bitmap _picture;
    int _emptyTries = 0;
};

} // namespace desktop
