#pragma once

#include "api/facesnap/FacesnapFacebookShare.h"
#include "api/facesnap/FacesnapHighScores.h"
#include "api/facesnap/FacesnapSnapshot.h"
#include "api/screens/LayoutScreen.h"

namespace api::screens {

/// The overlay with the three photo screens added: the list, which is its default, the snapshot and the share form.
class FacesnapHighScoresScreen : public LayoutScreen {
public:
    FacesnapHighScoresScreen(std::string gameid, std::function<void()> showCallback, std::function<void()> hideCallback,
                             const std::optional<display::Rect>& viewPort);

    void show(bool showDefault = true, std::string_view screen = {}) override;
    /// Asks for a fresh list.
    void update() override { _hs->refreshScores(); }

    /// Opens on the snapshot screen, whose post or skip submits the score. An earlier score that waits there is lost.
    void submitFacesnapHighScore(double score, RemoteAPI::SubmitCallback submitCallback);
    /// Opens on the list, and submits the score without a photo.
    void submitHighScore(double score, RemoteAPI::SubmitCallback submitCallback);

private:
    void facesnapPostCallback(double score, const display::Bitmap* picture);
    void onPopup(const display::Event& event);
    void onFacebookShare(const display::Event& event);
    void facesnapFacebookShareCallback(bool success, const SharingEvent* failure);
    void returnToList() { moveOn(keys::HIGH_SCORES); }

    std::shared_ptr<FacesnapHighScores> _hs;
    std::shared_ptr<FacesnapSnapshot> _snapshot = std::make_shared<FacesnapSnapshot>(availWidth(), availHeight());
    std::shared_ptr<FacesnapFacebookShare> _fbshare =
        std::make_shared<FacesnapFacebookShare>(availWidth(), availHeight());
    RemoteAPI::SubmitCallback _facesnapSubmitCallback;
};

} // namespace api::screens
