#pragma once

#include "platform/display/Texture.h"

#include <optional>
#include <string_view>

namespace api {

/// The online layer's images: its atlas, and apart from that the latest photos from the server.
class Assets {
public:
    Assets() = delete;

    /// A thumbnail goes by its entry's bare id, a full picture by this and the id.
    static inline const std::string FULL_PICTURE_PREFIX = "facesnapimage-";
    static constexpr std::string_view LARGE_FRAME = "default-icon";
    static constexpr std::string_view SMALL_FRAME = "default-icon-sm";
    /// Beyond these, the photo that was used longest ago is forgotten, and has to be fetched again.
    static constexpr std::size_t MAX_FULL_PICTURES = 24;
    static constexpr std::size_t MAX_THUMBNAILS = 256;

    /// What the atlas's textures are drawn at: a half in HD mode, where they are twice as large.
    static double textureScale();
    /// A region of the atlas, in HD mode its "-hd" twin if it has one. None for an unknown name.
    static display::Texture getTexture(std::string_view name);
    /// One of the share picture's parts, "facesnap-hdr-bg-wide" and "zt-mobile-logo"; none for any other name.
    static std::optional<display::Bitmap> getBitmap(std::string_view name);

    /// Keeps a photo made of ARGB bytes. False, with nothing kept, when they are too few for the size.
    static bool addFacesnap(const std::string& name, const base::Bytes& bytes, display::Size size,
                            bool isThumb = false);
    /// Keeps it likewise and gives it in its frame, or none.
    static display::Texture addFacesnapFromByteArray(const std::string& dataid, const std::string& texturePrefix,
                                                     const base::Bytes& bytes, display::Size size,
                                                     bool isThumb = false);

    /// A kept photo drawn into its frame, as a texture that goes with its last holder; none when it is not kept.
    static display::Texture getFacesnapTexture(const std::string& name, bool isThumb = false);
    /// A kept full picture, scaled without smoothing when a width above 0 is given.
    static std::optional<display::Bitmap> getFacesnapBitmapData(const std::string& name, int scaleToWidth = -1);
};

} // namespace api
