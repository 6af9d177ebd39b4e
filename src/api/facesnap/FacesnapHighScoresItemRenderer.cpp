#include "api/facesnap/FacesnapHighScoresItemRenderer.h"

#include "api/Assets.h"
#include "api/facesnap/FacesnapHighScore.h"
#include "api/facesnap/ScoreTexts.h"
#include "api/theme/StyleNames.h"

namespace api {
namespace {

constexpr double SPACING = 10;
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
    _icon = add<ui::ImageLoader>();
    _rank->minSize.width = MIN_RANK_WIDTH;
    _user->ellipsis = true;
    _icon->maxSize = MAX_ICON_SIZE;

    _rank->anchors = {.top = SPACING, .bottom = SPACING, .left = SPACING / 2};
    _icon->anchors = {.top = SPACING, .bottom = SPACING, .left = SPACING, .leftAnchor = _rank};
    _score->anchors = {.top = SPACING, .right = 2 * SPACING, .bottom = SPACING};
    _user->anchors = {.top = SPACING,
                      .right = SPACING,
                      .bottom = SPACING,
                      .left = ICON_ROOM + 2 * SPACING,
                      .leftAnchor = _rank,
                      .rightAnchor = _score};
}

void FacesnapHighScoresItemRenderer::commitData() {
    const auto* photoEntry = dataAs<FacesnapHighScore>();
    const PlayerScore* entry = photoEntry ? photoEntry : dataAs<PlayerScore>();
    _rank->setText(entry ? rankText(*entry) : "");
    _user->setText(entry ? entry->username() : "");
    _score->setText(entry ? scoreText(*entry) : "");
    _icon->setSource(photoEntry && photoEntry->iconTexture ? photoEntry->iconTexture
                                                           : Assets::getTexture(Assets::SMALL_FRAME));
}

} // namespace api
