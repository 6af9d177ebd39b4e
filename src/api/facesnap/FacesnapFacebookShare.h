#pragma once

#include "api/screens/Screen.h"
#include "api/social/ISocialController.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/images/ImageLoader.h"

namespace api {

/// The form on which the player edits a share's message and posts it, with its picture, to Facebook.
class FacesnapFacebookShare : public screens::Screen {
public:
    /// The event is the one that told of a failure, or null.
    using PostCallback = std::function<void(bool success, const SharingEvent* event)>;

    FacesnapFacebookShare(double width, double height);

    void setCallback(PostCallback postCallback, std::function<void()> cancelCallback);
    /// For the next showing; hiding the form drops the message and the picture.
    void loadData(std::string message, display::Bitmap picture, int score = -1);

    void onShow() override;
    void onHide() override;

protected:
    void initialize() override;

private:
    void showContent(bool isShown);
    void post();
    void cancel() const;
    void onSocialCallback(const SharingEvent& event) const;
    void reportOutcome(bool success, const SharingEvent* event = nullptr) const;

    std::string _facesnapMsg;
    std::optional<display::Bitmap> _facesnapData;
    int _scoreData = -1;
    PostCallback _postCallback;
    std::function<void()> _cancelCallback;
    /// Null while the form is hidden, and when sharing is off.
    ISocialController* _social = nullptr;

    std::shared_ptr<ui::Control> _content;
    std::shared_ptr<ui::ImageLoader> _preview;
    std::shared_ptr<ui::TextInput> _txt;
};

} // namespace api
