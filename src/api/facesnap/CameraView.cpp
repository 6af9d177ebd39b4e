/*
 * Shows a live camera picture and takes stills from it. selectCamera closes the previous camera,
 * opens the new one, builds the preview and starts a frame listener; call init first, because the
 * sizes and the rate come from its settings. On each frame copyFrame draws the camera's picture,
 * turned and mirrored as needed, into a reduced bitmap and copies that to the texture. The stills
 * come either from this bitmap or straight from the camera at full capture size.
 */
#include "api/facesnap/CameraView.h"

#include "platform/base/Log.h"
#include "platform/display/TexturePage.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace api {
namespace {

using display::Bitmap;
using display::Matrix;

constexpr display::Pixel BLANK = display::Pixel::of(display::WHITE);
constexpr double BORDER = 1;

services::Cameras& cameras() {
    return *services::Services::current().cameras;
}

const char* nameOf(CameraView::Position position) {
    return position == CameraView::POSITION_BACK ? "back" : "front";
}

std::string namesOf(const std::vector<services::CameraInfo>& list) {
    std::string names;
    for (const services::CameraInfo& camera : list)
        names += (names.empty() ? "" : ",") + camera.name;
    return names;
}

} // namespace

const std::vector<std::string>& CameraView::availableCameras() {
    // The list is read once, at the first call; cameras that appear later are not in it, whereas
    // selectCamera asks for a new list each time.
    static const std::vector<std::string> firstSeen = [] {
        std::vector<std::string> names;
        for (const services::CameraInfo& camera : cameras().list())
            names.push_back(camera.name);
        return names;
    }();
    return firstSeen;
}

void CameraView::init(const Settings& settings) {
    base::trace("CameraView in rotate mode ", settings.rotate);
    if (settings.fps == 0)
        base::trace("WARNING::You're setting camera fps to 0. That's kinda lame.");
    else if (settings.fps > MAX_FRAME_RATE)
        base::trace("WARNING::You're setting camera fps to ", settings.fps,
                    " which is processor-intensive and probably too high to be useful.");
    _settings = settings;
    // The factor is used as a divisor in getImage and as a scale for the bitmap, so it is kept
    // between DOWNSAMPLE_MIN and 1.
    _settings.downSample = std::clamp(settings.downSample, DOWNSAMPLE_MIN, 1.0);
}

bool CameraView::selectCamera(Position position) {
    base::trace("selectCamera: ", nameOf(position), ",curr=", _selection ? _selection->index : -1);
    if (position == Position::Unknown)
        position = POSITION_FRONT;
    // The old camera is released before the list is read, so when none is found nothing stays
    // selected or open.
    disposeCamera();

    const std::vector<services::CameraInfo> list = cameras().list();
    base::trace("Available Cameras: ", namesOf(list));
    if (list.empty()) {
        base::trace("couldn't find camera ", nameOf(position), " among cameras ", namesOf(list));
        return false;
    }
    const auto found = std::ranges::find(list, position, &services::CameraInfo::position);
    // Without a camera at the wanted position the first one is taken. _selection then records
    // where that one really is, which may not be what was asked for.
    const int index = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    _selection = {index, list[index].position};
    // On iOS, or when the position is unknown, the present mirror setting is left alone.
    if (!isIOS && _selection->position != Position::Unknown)
        _mirror = _selection->position == POSITION_FRONT;

    const display::Size size = _settings.captureSize;
    // With rotation on, the camera is asked for swapped sides: a capture size of 640 by 480 opens
    // it at 480 by 640, and frameTransform turns its frames back to 640 by 480.
    _camera = cameras().open(index, {_settings.rotate ? display::Size{size.height, size.width} : size, _settings.fps});
    buildPreview();
    resume();
    return true;
}

bool CameraView::swapCamera() {
    // False when nothing is selected. With a single camera this opens the same one again.
    return _selection && selectCamera(_selection->position == POSITION_FRONT ? POSITION_BACK : POSITION_FRONT);
}

void CameraView::disposeCamera() {
    removePreview();
    _selection.reset();
}

// Stops only the copying; the camera stays open and the last picture stays on screen.
void CameraView::pause() {
    removeEventListener(display::events::ENTER_FRAME, this, &CameraView::copyFrame);
}

void CameraView::resume() {
    if (_camera)
        addEventListener(display::events::ENTER_FRAME, this, &CameraView::copyFrame);
}

std::optional<Bitmap> CameraView::getImage() const {
    if (!_bmd)
        return std::nullopt;
    Bitmap still(_settings.captureSize.width, _settings.captureSize.height, BLANK);
    // Enlarges the preview bitmap back to the capture size, so with a downSample of 0.5 the still
    // has only half the detail each way. The bitmap outlives the camera, so the last picture can
    // still be had after disposeCamera.
    still.draw(*_bmd, Matrix{.a = 1 / _settings.downSample, .d = 1 / _settings.downSample});
    return still;
}

std::optional<Bitmap> CameraView::getLiveImage() {
    if (!_camera)
        return std::nullopt;
    _camera->takeFrame(_video);
    Bitmap still(_settings.captureSize.width, _settings.captureSize.height, BLANK);
    still.draw(_video, frameTransform());
    return still;
}

void CameraView::buildPreview() {
    // Cutting to whole pixels could give 0 for a small length, so at least one pixel is kept; 320
    // at 0.25 gives 80.
    const auto sampled = [this](int length) { return std::max(1, static_cast<int>(length * _settings.downSample)); };
    _bmd.emplace(sampled(_settings.captureSize.width), sampled(_settings.captureSize.height), BLANK);
    _image = std::make_shared<display::Image>(display::Texture::fromBitmap(*_bmd, _settings.downSample));
    _image->setScale(_settings.scalePreview);
    _image->opaque = true;

    const auto border =
        add<display::Quad>(_image->width() + 2 * BORDER, _image->height() + 2 * BORDER, _settings.borderColor);
    // The border is a larger filled rectangle added before the image, so it lies behind it and
    // shows one unit on each side.
    border->setPosition(-BORDER, -BORDER);
    addChild(_image);
    // Both stay hidden until copyFrame has a first frame, so that the blank bitmap is never seen.
    border->visible = _image->visible = false;
}

void CameraView::removePreview() {
    // The listener goes first, as copyFrame uses the image that is dropped below.
    pause();
    _camera.reset();
    _image.reset();
    removeChildren(true);
}

void CameraView::copyFrame() {
    if (!_camera)
        return;
    if (_camera->hasFailed()) {
        removePreview();
        // Sent after the clean-up, so that a listener may select a camera at once without its new
        // preview being removed. _selection is kept, which lets swapCamera work after a failure.
        dispatch(FAILED);
    } else if (_camera->takeFrame(_video)) {
        // The frame is turned and mirrored at capture size first and reduced last, because the
        // offsets in frameTransform are in capture pixels.
        _bmd->draw(_video, Matrix{.a = _settings.downSample, .d = _settings.downSample} * frameTransform());
        _image->texture().page()->edit() = *_bmd;
        for (const auto& child : children())
            child->visible = true;
    }
}

Matrix CameraView::frameTransform() const {
    const double width = _settings.captureSize.width;
    // A quarter turn: a point (x, y) goes to (width - y, x). At a width of 640, the frame's corner
    // (0, 0) lands at (640, 0), and the offset keeps the result inside the picture.
    const Matrix turning = _settings.rotate ? Matrix{.a = 0, .b = 1, .c = -1, .d = 0, .tx = width} : Matrix{};
    const Matrix mirroring = _mirror ? Matrix{.a = -1, .tx = width} : Matrix{};
    // Turning comes first, so the mirroring swaps left and right of the upright picture; the other
    // order would flip it top to bottom.
    return mirroring * turning;
}

} // namespace api
