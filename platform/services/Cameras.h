#pragma once

#include "platform/display/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

enum class CameraPosition { Unknown, Front, Back };

struct CameraInfo {
    std::string name;
    CameraPosition position = CameraPosition::Unknown;
};

struct CaptureMode {
    /// Frames have this size, whatever the device delivers.
    display::Size size;
    /// A wish: the device takes the nearest rate that it has.
    unsigned fps = 0;
};

/// A camera that is on for as long as this object lives.
class Camera {
public:
    virtual ~Camera() = default;

    /// Puts the newest frame, opaque and not mirrored, into `frame`. False, with nothing changed, when none has come
    /// since the last asking.
    virtual bool takeFrame(display::Bitmap& frame) = 0;
    /// It has turned out to be busy, refused or gone, and will deliver no more.
    virtual bool hasFailed() const = 0;
};

/// No operation here, or of a camera, waits for a device.
class Cameras {
public:
    virtual ~Cameras() = default;

    /// The cameras that there are now; the first is the default one.
    virtual std::vector<CameraInfo> list() = 0;
    /// `index` counts in the latest list. Only one camera can be on at a time.
    virtual std::unique_ptr<Camera> open(std::size_t index, const CaptureMode& mode) = 0;
};

} // namespace services
