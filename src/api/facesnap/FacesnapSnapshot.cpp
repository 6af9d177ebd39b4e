/*
 * Lets the player take a photo and passes it, or none, to the post callback together with the
 * score. enter() sets the stored photo, the freezing of the preview and the visible parts
 * together, and the snap, clear and swap buttons and a camera failure all go through it. Showing
 * the screen selects the front camera; hiding it or finishing turns the camera off.
 */
#include "api/facesnap/FacesnapSnapshot.h"

#include "api/data/Pictures.h"
#include "api/screens/Widgets.h"
#include "platform/base/Log.h"

namespace api {
namespace {

constexpr unsigned CAMERA_FPS = 8;
constexpr double BUTTON_GAP = 5;
constexpr double CAMERA_WIDTH = pictures::PREVIEW_IMAGE_RECT.width;
constexpr double CAMERA_HEIGHT = pictures::PREVIEW_IMAGE_RECT.height;

} // namespace

FacesnapSnapshot::FacesnapSnapshot(double width, double height) {
    setSize(width, height);
}

void FacesnapSnapshot::setCallback(PostCallback postCallback, double score) {
    _postCallback = std::move(postCallback);
    _postCallbackParam = score;
}

void FacesnapSnapshot::initialize() {
    // Frames are captured at the full picture's size and only shown smaller: a full width of 640
    // and a preview width of 320 would give a scale of 0.5.
    _sCamera->init({.captureSize = pictures::FULL_IMAGE_RECT,
                    .fps = CAMERA_FPS,
                    .scalePreview = CAMERA_WIDTH / pictures::FULL_IMAGE_RECT.width});
    _sCamera->addEventListener(CameraView::FAILED, this, [this] { handleSelection(false); });

    layout = ui::AnchorLayout{};
    const auto form = add<FormPanel>("Woah! Awesome Score!", "Snap a facesnap to post with it.", CAMERA_WIDTH);
    form->addChild(makeCameraArea());
    form->addChild(makeButtonRow());
    // Sets the first visibility of the parts, which must all exist by now.
    enter(Mode::Live);
}

std::shared_ptr<ui::Control> FacesnapSnapshot::makeCameraArea() {
    auto area = makePictureBox(CAMERA_WIDTH, CAMERA_HEIGHT);
    const auto addStatus = [&](std::string_view name) {
        auto picture = area->addChild(makePicture(name));
        picture->setPosition((CAMERA_WIDTH - picture->width()) / 2, (CAMERA_HEIGHT - picture->height()) / 2);
        return picture;
    };
    // Added before the camera view, so that they lie under it. The view shows nothing before its
    // first frame, and the loading picture is seen until then.
    _camloading = addStatus("cam-loading");
    _camnotavailable = addStatus("cam-notavailable");
    area->addChild(_sCamera);
    return area;
}

std::shared_ptr<ui::Control> FacesnapSnapshot::makeButtonRow() {
    auto row = std::make_shared<ui::LayoutGroup>(ui::AnchorLayout{});
    _snap = row->addChild(makeButton("snap", [this] { snap(); }));
    _post = row->addChild(makeButton("post", [this] { finish(_facesnapData); }));
    _clear = row->addChild(makeButton("clear", [this] { enter(Mode::Live); }));
    // A swap can fail as a first selection can, and both results are handled in the same way.
    _swap = row->addChild(makeButton("", [this] { handleSelection(_sCamera->swapCamera()); }));
    const auto skip = row->addChild(makeButton("skip", [this] { finish(std::nullopt); }));

    // Snap and post share the left place; enter() never shows both at once.
    _snap->anchors = _post->anchors = {.left = 0};
    _clear->anchors = {.left = BUTTON_GAP, .leftAnchor = _post};
    _swap->anchors = {.right = BUTTON_GAP, .rightAnchor = skip};
    skip->anchors = {.right = 0};
    _swap->setIcon(makePicture("swap-cameras-icon"));
    _swap->visible = CameraView::availableCameras().size() > 1;
    return row;
}

void FacesnapSnapshot::onShow() {
    // initialize() calls the camera's init(), which has to come before the selection.
    ensureInitialized();
    handleSelection(_sCamera->selectCamera(CameraView::POSITION_FRONT));
}

void FacesnapSnapshot::onHide() {
    ensureInitialized();
    _sCamera->disposeCamera();
    // At once: the screen can be touched again before its next onShow(), and the score is another one by then.
    enter(Mode::Live);
}

void FacesnapSnapshot::enter(Mode mode) {
    // The photo is the frame on show, which pause() then freezes, so the player sees what would be
    // posted. The other modes drop it, and no old photo can be posted later.
    _facesnapData = mode == Mode::Captured ? _sCamera->getImage() : std::nullopt;
    if (mode == Mode::Live)
        _sCamera->resume();
    else
        _sCamera->pause();
    // Without a camera the snap, post and clear buttons are all hidden. Skip is left alone and
    // always offers a way on, and swap stays when there is more than one camera.
    _snap->visible = mode == Mode::Live;
    _post->visible = _clear->visible = mode == Mode::Captured;
    // Stays visible in the captured mode too, where the frozen picture covers it.
    _camloading->visible = mode != Mode::Unavailable;
    _camnotavailable->visible = mode == Mode::Unavailable;
}

// Also called when the camera fails after a selection that had succeeded, so it can end the live
// or the captured mode at any time.
void FacesnapSnapshot::handleSelection(bool hasCamera) {
    if (!hasCamera)
        base::trace("valid camera not found");
    enter(hasCamera ? Mode::Live : Mode::Unavailable);
}

void FacesnapSnapshot::snap() {
    // A camera that is still waking up would give a blank photo.
    if (_sCamera->hasPicture())
        enter(Mode::Captured);
}

// The photo is taken by value: the callback may hide the screen, which clears _facesnapData, and
// the pointer it was given must stay good. That pointer ends with this call.
void FacesnapSnapshot::finish(std::optional<display::Bitmap> picture) {
    _sCamera->disposeCamera();
    // Calls a copy, so that the callback may set another one through setCallback() while it runs.
    if (const PostCallback post = _postCallback)
        post(_postCallbackParam, picture ? &*picture : nullptr);
}

} // namespace api
