#pragma once

#include "platform/display/Geometry.h"
#include "platform/net/Protocol.h"

/// The sizes, in pixels, that the camera, the screens, the client and the image store share.
namespace api::pictures {

constexpr display::Size sizeOf(const net::protocol::PictureFormat& format) {
    return {format.width, format.height};
}

inline constexpr display::Size FULL_IMAGE_RECT = sizeOf(net::protocol::FULL_PICTURE);
inline constexpr display::Size FULL_IMAGE_RECT_320 = sizeOf(net::protocol::OLD_FULL_PICTURE);
inline constexpr display::Size THUMB_IMAGE_RECT = sizeOf(net::protocol::THUMBNAIL);
/// The opening of the large frame.
inline constexpr display::Size PREVIEW_IMAGE_RECT{320, 240};

} // namespace api::pictures
