/*
 * Creates the parts of a list row, places them with anchors and fills them from the row's item.
 * initialize() makes the parts once, refresh() anchors them by the current padding, and
 * commitData() writes the texts and the icon.
 */
#include "api/facesnap/FacesnapHighScoresItemRenderer.h"

#include "api/facesnap/FacesnapHighScores.h"
#include "api/facesnap/ScoreTexts.h"
#include "api/theme/StyleNames.h"

namespace api {
namespace {

constexpr double MIN_RANK_WIDTH = 50;
constexpr ui::Extent MAX_ICON_SIZE{42, 33};
constexpr double ICON_ROOM = 40;

} // namespace

void FacesnapHighScoresItemRenderer::initialize() {
    layout = ui::AnchorLayout{};
    useHandCursor = true;
    _rank = add<ui::Label>("", styles::LIST_RANK);
    _user = add<ui::Label>("", styles::LIST_USER);
    _score = add<ui::Label>("", styles::LIST_SCORE);
    _icon = add<ui::ImageLoader>(display::Texture(), styles::LIST_ICON);
    // Ranks narrower than this take the same width, so the icons and names of different rows line
    // up.
    _rank->minSize.width = MIN_RANK_WIDTH;
    _user->ellipsis = true;
    _icon->maxSize = MAX_ICON_SIZE;
}

void FacesnapHighScoresItemRenderer::refresh() {
    ListRow::refresh();
    // The anchors are set here and not in initialize() because the padding can change later. At a
    // padding of 10 the icon starts 10 after the rank and the name 40 + 2 * 10 = 60 after it, so
    // an icon of the full 42 ends at 52. The name hangs on the rank and not on the icon, so the
    // icon's width does not shift it.
    _rank->anchors = {.top = _padding, .bottom = _padding, .left = _padding / 2};
    _icon->anchors = {.top = _padding, .bottom = _padding, .left = _padding, .leftAnchor = _rank};
    _score->anchors = {.top = _padding, .right = 2 * _padding, .bottom = _padding};
    _user->anchors = {.top = _padding,
                      .right = _padding,
                      .bottom = _padding,
                      .left = ICON_ROOM + 2 * _padding,
                      .leftAnchor = _rank,
                      .rightAnchor = _score};
}

void FacesnapHighScoresItemRenderer::commitData() {
    const auto* photoEntry = dataAs<FacesnapHighScore>();
    // Without an item of either type the texts are blanked, so that nothing of an earlier item
    // remains, and the icon becomes the bare small frame.
    const PlayerScore* entry = photoEntry ? photoEntry : dataAs<PlayerScore>();
    _rank->setText(entry ? rankText(*entry) : "");
    _user->setText(entry ? entry->username() : "");
    _score->setText(entry ? scoreText(*entry) : "");
    _icon->setSource(photoEntry && photoEntry->iconTexture ? photoEntry->iconTexture
                                                           : FacesnapHighScores::getIconTexture(true));
}

} // namespace api
