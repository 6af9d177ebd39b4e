#pragma once

#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/lists/ListRow.h"

namespace api {

/// One row of the photo list: rank, icon, user name and score. Its item is a FacesnapHighScore or a PlayerScore.
class FacesnapHighScoresItemRenderer : public ui::ListRow {
protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<ui::Label> _rank;
    std::shared_ptr<ui::Label> _user;
    std::shared_ptr<ui::Label> _score;
    std::shared_ptr<ui::ImageLoader> _icon;
};

} // namespace api
