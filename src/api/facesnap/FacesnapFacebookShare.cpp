/*
 * Builds a form with a picture preview and an editable message, and hands both to the social
 * controller when the player posts. The owner supplies the callbacks and the data beforehand;
 * onShow() then fetches the controller and fills the widgets, and onHide() blanks them and lets
 * the controller go. The result of a post reaches the owner through the post callback, at once
 * when the post cannot start, otherwise when the controller sends an event.
 */
#include "api/facesnap/FacesnapFacebookShare.h"

#include "api/ZantoroAPI.h"
#include "api/remote/RemoteAPI.h"
#include "api/screens/Widgets.h"
#include "api/social/SocialManager.h"
#include "api/theme/StyleNames.h"
#include "platform/base/Log.h"

namespace api {
namespace {

// onShow() registers the form's listener under this id and onHide() removes it by the same one.
constexpr std::string_view CALLBACK_ID = "fb-share";
constexpr double PREVIEW_SIDE = 240;
constexpr double BORDER = 1;
constexpr double BOX_SIDE = PREVIEW_SIDE + 2 * BORDER;
// The picture box and the text box are each 240 + 2 * 1 = 242 wide, so a row of 480 + FORM_PADDING
// leaves FORM_PADDING - 4 between them.
constexpr double ROW_WIDTH = 2 * PREVIEW_SIDE + FORM_PADDING;

} // namespace

FacesnapFacebookShare::FacesnapFacebookShare(double width, double height) {
    setSize(width, height);
}

void FacesnapFacebookShare::setCallback(PostCallback postCallback, std::function<void()> cancelCallback) {
    _postCallback = std::move(postCallback);
    _cancelCallback = std::move(cancelCallback);
}

void FacesnapFacebookShare::loadData(std::string message, display::Bitmap picture, int score) {
    _facesnapMsg = std::move(message);
    _facesnapData = std::move(picture);
    _scoreData = score;
}

void FacesnapFacebookShare::initialize() {
    layout = ui::AnchorLayout{};
    const auto form = add<FormPanel>("Share on Facebook", "Post Your Facesnap Awesomeness to Facebook!", ROW_WIDTH);

    _content = form->add<ui::LayoutGroup>(ui::AnchorLayout{});
    _preview = _content->addChild(makePictureBox(BOX_SIDE, BOX_SIDE))->add<ui::ImageLoader>();
    _preview->setSize(PREVIEW_SIDE, PREVIEW_SIDE);
    // Moved in by the border's width, so that the picture does not cover the box's edge.
    _preview->setPosition(BORDER, BORDER);
    _txt = _content->add<ui::TextInput>(styles::FORM_INPUT_MULTILINE);
    _txt->setSize(BOX_SIDE, BOX_SIDE);
    _txt->anchors = {.right = 0};
    _content->visible = false;

    const auto buttons = form->add<ui::LayoutGroup>(ui::AnchorLayout{});
    buttons->addChild(makeButton("post", [this] { post(); }))->anchors = {.left = 0};
    buttons->addChild(makeButton("cancel", [this] { cancel(); }))->anchors = {.right = 0};
}

void FacesnapFacebookShare::onShow() {
    // A second onShow() without an onHide() between them does not register again. With an empty
    // app id _social stays null, and post() reports a failure.
    if (!_social && !ZantoroAPI::FB_APP_ID().empty())
        _social = &SocialManager::getController(ZantoroAPI::FB_APP_ID(),
                                                {*this, [this](const SharingEvent& event) { onSocialCallback(event); }},
                                                CALLBACK_ID, ZantoroAPI::IsWebMode());
    showContent(true);
}

void FacesnapFacebookShare::onHide() {
    // Cleared before showContent(), which copies these fields into the widgets and so blanks them
    // too.
    _facesnapMsg.clear();
    _facesnapData.reset();
    showContent(false);
    SocialManager::removeCallback(CALLBACK_ID);
    _social = nullptr;
}

void FacesnapFacebookShare::showContent(bool isShown) {
    // The lines below use widgets that exist only once initialize() has run.
    ensureInitialized();
    _txt->setText(_facesnapMsg);
    // The second argument is the bitmap's width over the preview's: a picture 480 pixels wide
    // gives 480 / 240 = 2.
    _preview->setSource(_facesnapData
                            ? display::Texture::fromBitmap(*_facesnapData, _facesnapData->width() / PREVIEW_SIDE)
                            : display::Texture());
    _content->visible = isShown;
}

void FacesnapFacebookShare::post() {
    // The null test of _social has to stand before the calls on it. A failure found here has no
    // event, so the callback gets null.
    if (!_facesnapData || !_social || !_social->isReady() || !_social->isFacebookSupported()) {
        reportOutcome(false);
        return;
    }
    // Counted before the post is sent, so the figure covers attempts, including those that fail
    // later.
    RemoteAPI::trackEvent(activity::FACEBOOK_SHARE, _scoreData);
    // The text comes from the input and not from _facesnapMsg, which lacks the player's edits.
    _social->postPhotoToFB(_txt->text(), *_facesnapData);
}

void FacesnapFacebookShare::cancel() const {
    if (_cancelCallback)
        _cancelCallback();
}

// READY says nothing about a post and is passed over; an event that is neither READY nor the
// response counts as a failure. The callback gets a pointer to the caller's event and must not
// keep it.
void FacesnapFacebookShare::onSocialCallback(const SharingEvent& event) const {
    base::trace("onSocialCallback ", event.data.value_or(""));
    if (event.type == ISocialController::FB_REQUEST_RESPONSE)
        reportOutcome(true);
    else if (event.type != ISocialController::READY)
        reportOutcome(false, &event);
}

void FacesnapFacebookShare::reportOutcome(bool success, const SharingEvent* event) const {
    if (_postCallback)
        _postCallback(success, event);
}

} // namespace api
