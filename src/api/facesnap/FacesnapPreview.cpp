/*
 * Stacks a title, a framed picture, a line with rank, name and score, and a row of share buttons
 * in one column. The constructor builds the parts once. After that showEntry() changes the texts
 * and the share row, and showPicture() changes the picture alone, so a picture that arrives late
 * can be put in without touching the rest.
 */
#include "api/facesnap/FacesnapPreview.h"

#include "api/Assets.h"
#include "api/data/Pictures.h"
#include "api/facesnap/ScoreTexts.h"
#include "api/screens/Widgets.h"
#include "api/theme/StyleNames.h"

#include <cmath>

namespace api {
namespace {

constexpr double GAP = 5;
constexpr double MIN_TITLE_HEIGHT = 30;

} // namespace

FacesnapPreview::FacesnapPreview(double width, double height, std::string topTitle,
                                 const std::function<void(ShareService)>& share)
    : _prvTopTitle(std::move(topTitle)) {
    setSize(width, height);
    layout = ui::VerticalLayout{.gap = GAP, .horizontalAlign = ui::Align::Justify, .verticalAlign = ui::Align::Center};
    // Splits the width beyond the picture's evenly, so that the justified rows come out as wide as
    // the picture: a column 100 wider gets 50 on each side.
    padding = ui::Insets::symmetric(0, (width - pictures::PREVIEW_IMAGE_RECT.width) / 2);

    _title = add<ui::Label>(_prvTopTitle, styles::PREVIEW_TITLE);
    // Holds the title's place when showEntry() blanks it, so the picture and the rows do not move
    // from entry to entry.
    _title->minSize.height = MIN_TITLE_HEIGHT;
    _picture = add<ui::ImageLoader>();
    // The frame is as wide as the rows under it; a box of the opening's proportions would shrink it and leave them
    // standing out on both sides.
    const display::Texture frame = Assets::getTexture(Assets::LARGE_FRAME);
    const double pictureWidth = pictures::PREVIEW_IMAGE_RECT.width;
    // The height follows the frame's proportions: at a picture width of 200, a frame of 400 by 300
    // would give 200 * 300 / 400 = 150. Without a frame there are no proportions to use, and the
    // fixed height stands in.
    _picture->setSize(pictureWidth, frame ? std::round(pictureWidth * frame.height() / frame.width())
                                          : pictures::PREVIEW_IMAGE_RECT.height);
    _picture->snapToPixels = true;
    _picture->smoothing = display::Smoothing::Trilinear;
    // Puts up the empty frame until an entry's picture is given.
    showPicture({});
    addInfoRow();
    addShareRow(share);
}

void FacesnapPreview::addInfoRow() {
    const auto row = add<ui::LayoutGroup>(ui::HorizontalLayout{.gap = GAP});
    _rank = row->add<ui::Label>("", styles::PREVIEW_BOLD);
    _user = row->add<ui::Label>("", styles::PREVIEW_LIGHT);
    _score = row->add<ui::Label>("", styles::PREVIEW_LIGHT);
    // The name takes the room that the rank and the score leave, and is cut with an ellipsis when
    // it needs more.
    _user->stretch = true;
    _user->ellipsis = true;
}

void FacesnapPreview::addShareRow(const std::function<void(ShareService)>& share) {
    _shareRow = add<ui::LayoutGroup>(ui::HorizontalLayout{.gap = GAP});
    // Stays hidden until showEntry() is told that an entry can be shared.
    _shareRow->visible = false;
    const auto addButton = [&](ShareService service, std::string_view icon) {
        // The handler copies the callback and the service, because it is called long after this
        // method's arguments are gone.
        _shareRow->addChild(makeButton("", [share, service] { share(service); }))->setIcon(makePicture(icon));
    };
    addButton(ShareService::Twitter, "tw-btn-icon");
    addButton(ShareService::Facebook, "fb-btn-icon");
}

void FacesnapPreview::showEntry(const PlayerScore& entry, bool canBeShared) {
    // Only the entry of rank 1 gets the title; for the others it is emptied, not hidden.
    _title->setText(entry.rank() == 1 ? _prvTopTitle : "");
    _rank->setText(rankText(entry));
    _user->setText(entry.username());
    _score->setText(scoreText(entry));
    _shareRow->visible = canBeShared;
}

void FacesnapPreview::showPicture(display::Texture framedPicture) {
    _picture->setSource(framedPicture ? std::move(framedPicture) : Assets::getTexture(Assets::LARGE_FRAME));
}

} // namespace api
