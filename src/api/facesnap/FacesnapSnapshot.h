#pragma once

#include "api/facesnap/CameraView.h"
#include "api/screens/Screen.h"
#include "platform/ui/controls/Button.h"

namespace api {

/// The screen that follows a score: the player takes a photo to post with it, or skips that. The camera is on only
/// while the screen shows.
class FacesnapSnapshot : public screens::Screen {
public:
    /// The picture is null for a skip.
    using PostCallback = std::function<void(double score, const display::Bitmap* picture)>;

    FacesnapSnapshot(double width, double height);

    /// Both stay set after use.
    void setCallback(PostCallback postCallback, double score);

    void onShow() override;
    void onHide() override;

protected:
    void initialize() override;

private:
    enum class Mode { Live, Captured, Unavailable };

    std::shared_ptr<ui::Control> makeCameraArea();
    std::shared_ptr<ui::Control> makeButtonRow();

    /// Only the captured mode keeps the still.
    void enter(Mode mode);
    void handleSelection(bool hasCamera);
    void snap();
    void finish(std::optional<display::Bitmap> picture);

    PostCallback _postCallback;
    double _postCallbackParam = 0;
    std::optional<display::Bitmap> _facesnapData;

    std::shared_ptr<CameraView> _sCamera = std::make_shared<CameraView>();
    std::shared_ptr<display::Image> _camloading;
    std::shared_ptr<display::Image> _camnotavailable;
    std::shared_ptr<ui::Button> _snap;
    std::shared_ptr<ui::Button> _post;
    std::shared_ptr<ui::Button> _clear;
    std::shared_ptr<ui::Button> _swap;
};

} // namespace api
