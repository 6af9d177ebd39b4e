#pragma once

#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/lists/ListRow.h"

namespace api {

/// One row of the photo list: rank, icon, user name and score. Its item is a FacesnapHighScore or a PlayerScore.
class FacesnapHighScoresItemRenderer : public ui::ListRow {
public:
    /// The spacing unit of the row's parts.
    double rowPadding() const { return _padding; }
    void setRowPadding(double spacing) { update(_padding, spacing); }

protected:
    void initialize() override;
    void refresh() override;
    void commitData() override;

private:
    double _padding = 10;
    std::shared_ptr<ui::Label> _rank;
    std::shared_ptr<ui::Label> _user;
    std::shared_ptr<ui::Label> _score;
    std::shared_ptr<ui::ImageLoader> _icon;
};

} // namespace api
