#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/services/Cameras.h"

namespace api {

/// The live picture of one of the device's cameras, in a thin border, and stills of it. Nothing shows until the
/// camera's first frame has come.
class CameraView : public display::Sprite {
public:
    using Position = services::CameraPosition;

    /// Sent, not bubbling, when the selected camera turns out to be busy, refused or gone. The preview has been
    /// removed.
    static constexpr std::string_view FAILED = "camerafailed";
    static constexpr Position POSITION_FRONT = Position::Front;
    static constexpr Position POSITION_BACK = Position::Back;
    static constexpr double DOWNSAMPLE_MIN = 0.001;
    static constexpr unsigned MAX_FRAME_RATE = 99;

    struct Settings {
        /// In pixels.
        display::Size captureSize;
        unsigned fps = 24;
        /// The share of the capture size at which frames are kept.
        double downSample = 1;
        double scalePreview = 1;
        /// For a camera that lies on its side: turns its picture a quarter turn clockwise.
        bool rotate = false;
        display::Color borderColor = 0x666666;
    };

    /// iOS mirrors its front camera itself.
    static inline bool isIOS = false;
    /// The cameras' names, as they were at the first asking.
    static const std::vector<std::string>& availableCameras();

    /// Comes before the first selection.
    void init(const Settings& settings);

    /// Takes the default camera when there is none at that position; false when there is none at all.
    bool selectCamera(Position position = POSITION_FRONT);
    /// Selects the other position. False, with nothing changed, while no camera is selected.
    bool swapCamera();
    /// Turns the camera off and removes the preview. The mirror state and the last frame stay.
    void disposeCamera();

    /// Freezes the preview; the camera stays on.
    void pause();
    void resume();
    void shutdown() { pause(); }

    /// Whether the preview shows a frame of the camera.
    bool hasPicture() const { return _image && _image->visible; }
    /// What the preview shows, or showed last, at the capture size. None before the first selection.
    std::optional<display::Bitmap> getImage() const;
    /// What the camera sees now, also while the preview is frozen. None without a camera.
    std::optional<display::Bitmap> getLiveImage();

    bool mirror() const { return _mirror; }
    void reflect() { _mirror = !_mirror; }

private:
    struct Selection {
        int index;
        Position position;
    };

    void buildPreview();
    void removePreview();
    void copyFrame();
    /// Turns and mirrors the camera's frame.
    display::Matrix frameTransform() const;

    Settings _settings;
    bool _mirror = false;
    /// Outlasts a camera that has failed, so that the other one can still be swapped to.
    std::optional<Selection> _selection;
    std::unique_ptr<services::Camera> _camera;
    /// The latest frame as the camera gave it, and as it is shown.
    display::Bitmap _video;
    std::optional<display::Bitmap> _bmd;
    std::shared_ptr<display::Image> _image;
};

} // namespace api
