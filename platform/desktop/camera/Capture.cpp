/*
 * Reads RGB frames from a Video4Linux device and delivers them at the size the caller asked for.
 * The constructor agrees on a format with the driver and sizes the buffers by what was granted.
 * Each call of next then makes one read: a whole frame goes from the raw buffer into a bitmap and
 * is cropped and scaled into the caller's, while a shorter result counts as an empty try.
 */
#include "platform/desktop/camera/Capture.h"

#include "platform/desktop/camera/Framing.h"

#include <linux/videodev2.h>

#include <algorithm>

namespace desktop {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 3;
// With MAX_EMPTY_TRIES at 100, waiting for a silent camera adds up to about ten seconds.
constexpr std::chrono::milliseconds TRY_LENGTH{100};
/// Every webcam has this size. Asked for less, it may settle on a nearer one that would have to be enlarged.
constexpr display::Size COMMON_SIZE{640, 480};

std::system_error deviceError(const char* what) {
    // Takes errno as it stands, so it must be called before anything else can change it.
    return {errno, std::generic_category(), what};
}

} // namespace

Capture::Capture(std::unique_ptr<VideoDevice> device, const services::CaptureMode& mode)
    : _device(std::move(device)), _size(mode.size) {
    // The format comes first, because setting it may reset the frame rate.
    setFormat();
    setRate(mode.fps);
}

void Capture::setFormat() {
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    v4l2_pix_format& granted = format.fmt.pix;
    // A request for 320 by 240 asks the device for 640 by 480, and one for 1280 by 720 stays. The
    // difference is made up in next.
    granted.width = std::max(_size.width, COMMON_SIZE.width);
    granted.height = std::max(_size.height, COMMON_SIZE.height);
    granted.pixelformat = V4L2_PIX_FMT_RGB24;
    if (ask(VIDIOC_S_FMT, &format) < 0)
        throw deviceError("it cannot be set up");
    // The driver writes what it grants into the same structure, and may alter the request instead
    // of refusing it.
    if (granted.pixelformat != V4L2_PIX_FMT_RGB24 || granted.width == 0 || granted.height == 0)
        throw std::runtime_error("its pictures are in an unknown format");

    _picture = display::Bitmap(static_cast<int>(granted.width), static_cast<int>(granted.height));
    // A driver may report a row length of 0 or add padding. For 640 pixels a row is at least 1920
    // bytes, and for 480 rows the buffer is at least 921600.
    _rowLength = std::max<std::size_t>(granted.bytesperline, granted.width * BYTES_PER_PIXEL);
    _raw.resize(std::max<std::size_t>(granted.sizeimage, _rowLength * granted.height));
}

void Capture::setRate(unsigned fps) {
    v4l2_streamparm parameters{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    // The interval between frames as a fraction of a second, so 30 frames are 1/30.
    parameters.parm.capture.timeperframe = {1, fps};
    // A camera with a fixed rate refuses, and is as good.
    ask(VIDIOC_S_PARM, &parameters);
}

int Capture::ask(unsigned long request, void* argument) {
    int result = 0;
    // A signal can interrupt the call before it has done anything, and then it is simply repeated.
    do
        result = _device->ioctl(request, argument);
    while (result < 0 && errno == EINTR);
    return result;
}

bool Capture::next(display::Bitmap& frame) {
    const long length = _device->read(_raw);
    // EIO and EPIPE are a damaged and a short frame, which are common while a camera warms up.
    if (length < 0 && errno != EAGAIN && errno != EINTR && errno != EIO && errno != EPIPE)
        throw deviceError("it cannot be read");
    // Also true for the tolerated errors, whose length is negative. These tries count as empty and
    // are followed by a wait, except the last, which throws.
    if (length < static_cast<long>(_rowLength * _picture.height())) {
        if (++_emptyTries == MAX_EMPTY_TRIES)
            throw std::runtime_error("it gives no picture");
        _device->waitForFrame(TRY_LENGTH);
        return false;
    }
    // Only tries in a row count, so a camera that drops a frame now and then goes on working.
    _emptyTries = 0;
    unpack();
    cropAndScale(_picture, _size, frame);
    return true;
}

void Capture::unpack() {
    for (int y = 0; y < _picture.height(); ++y) {
        // Each row starts at a multiple of the row length, not where the last pixel ended, which
        // skips the padding.
        const std::uint8_t* rgb = &_raw[y * _rowLength];
        for (int x = 0; x < _picture.width(); ++x, rgb += BYTES_PER_PIXEL)
            _picture.at(x, y) = {rgb[0], rgb[1], rgb[2], 255};
    }
}

} // namespace desktop
