#pragma once

#include "api/data/PlayerScore.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/images/ImageLoader.h"

namespace api {

enum class ShareService { Twitter, Facebook };

/// The column beside the photo list: one entry's title, picture, rank, name and score, and the two share buttons.
class FacesnapPreview : public ui::Control {
public:
    /// `topTitle` stands above the best entry.
    FacesnapPreview(double width, double height, std::string topTitle, const std::function<void(ShareService)>& share);

    const std::string& topTitle() const { return _prvTopTitle; }

    void showEntry(const PlayerScore& entry, bool canBeShared);
    /// None shows the empty frame.
    void showPicture(display::Texture framedPicture);

private:
    void addInfoRow();
    void addShareRow(const std::function<void(ShareService)>& share);

    std::string _prvTopTitle;
    std::shared_ptr<ui::Label> _title;
    std::shared_ptr<ui::ImageLoader> _picture;
    std::shared_ptr<ui::Label> _rank;
    std::shared_ptr<ui::Label> _user;
    std::shared_ptr<ui::Label> _score;
    std::shared_ptr<ui::Control> _shareRow;
};

} // namespace api
