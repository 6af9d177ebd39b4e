#pragma once

#include "api/facesnap/FacesnapPreview.h"
#include "api/remote/RemoteAPI.h"
#include "api/screens/Screen.h"
#include "api/social/ISocialController.h"
#include "platform/ui/lists/List.h"

namespace api {

struct FacesnapShareRequest {
    std::string text;
    int score = 0;
    display::Bitmap data;
};

/// The overlay's default screen: the room's photo high scores, with the player's latest entry merged in, beside a
/// preview of one entry, which its owner can share. It takes every answer about the list and its pictures.
class FacesnapHighScores : public screens::Screen {
public:
    // Its events do not bubble.
    /// Data: PopupMessage.
    static constexpr std::string_view ALERT = "alert";
    /// Data: FacesnapShareRequest.
    static constexpr std::string_view FB_SHARE = "fb-share";
    /// Asks for this screen to be shown.
    static constexpr std::string_view FOCUS = "focus";

    FacesnapHighScores(std::string gameid, double width, double height, std::string previewTopTitle = "TOP PLAYER");

    /// The small or the large frame, without a picture.
    static display::Texture getIconTexture(bool isSmall = false);

    /// Asks for a list only when none has come yet.
    void onShow() override;
    /// Asks for the list again.
    void refreshScores();

    /// `bitmap` may be null.
    void submitFacesnapHighScore(double score, const display::Bitmap* bitmap,
                                 const RemoteAPI::PhotoListCallback& onList = {},
                                 RemoteAPI::SubmitCallback apiCallback = {});
    void submitHighScore(double score, const RemoteAPI::PhotoListCallback& onList = {},
                         RemoteAPI::SubmitCallback apiCallback = {});

private:
    // The list and the preview: FacesnapHighScores.cpp.
    void onHighScoresResponse(const HighScoreListData<FacesnapHighScore>& data);
    void onPlayerScore(const PlayerScoreData& data);
    void onFacesnapImages(const FacesnapImagesData& data);
    void onSelectionChange();
    std::vector<FacesnapHighScore> mergedScores() const;
    void loadData();
    void loadPreview(const FacesnapHighScore& entry);
    /// False when the image store lacks the previewed entry's picture.
    bool loadPreviewIcon();

    // Sharing: FacesnapHighScoresSharing.cpp.
    void initSocial();
    void handleShareTouch(ShareService service);
    void checkSharePreview(ShareService service);
    void share(ShareService service, const FacesnapHighScore& entry);
    void sharePreviewTwitter(const std::string& message, int score, const display::Bitmap& picture);
    void buildFBCompressedPreview(const std::string& message, int score, const display::Bitmap& picture);
    void requestFocus() { dispatch(FOCUS); }
    void showPopup(std::string title, std::string text);

    std::string _gameid;
    /// The room's top list; none until the first has come.
    std::optional<std::vector<FacesnapHighScore>> _facesnapScores;
    std::optional<FacesnapHighScore> _playerScore;
    /// The entry to preview after a rebuild.
    std::string _selectedID;
    std::optional<FacesnapHighScore> _currSelectedDataItem;
    /// Null when sharing is off.
    ISocialController* _social = nullptr;

    std::shared_ptr<FacesnapPreview> _preview;
    std::shared_ptr<ui::List> _list;
};

} // namespace api
