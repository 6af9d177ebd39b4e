/*
 * Keeps the last score list, the player's own entry and the id to preview, and rebuilds the list
 * and the preview from them. Answers with scores come in through callbacks set in the constructor
 * and lead to loadData(), which merges the entries, fills the list and picks the one to preview.
 * loadPreview() requests a picture that the image store lacks, and onFacesnapImages() puts it in
 * place once it has come.
 */
#include "api/facesnap/FacesnapHighScores.h"

#include "api/Assets.h"
#include "api/facesnap/FacesnapHighScoresItemRenderer.h"
#include "api/theme/StyleNames.h"

#include <algorithm>
#include <cmath>

namespace api {

FacesnapHighScores::FacesnapHighScores(std::string gameid, double width, double height, std::string previewTopTitle)
    : _gameid(std::move(gameid)) {
    setSize(width, height);
    // Rounded down so that the halves never overlap: a width of 641 gives two halves of 320, with
    // the list at 321 and one pixel between them.
    const double half = std::floor(width / 2);
    _preview = add<FacesnapPreview>(half, height, std::move(previewTopTitle),
                                    [this](ShareService service) { handleShareTouch(service); });
    _list = add<ui::List>();
    _list->x = width - half;
    _list->setSize(half, height);
    _list->padding.top = 1;
    _list->verticalScrollBar().setStyleName(styles::VERTICAL_SCROLL_BAR);
    _list->rowFactory = [] { return std::make_shared<FacesnapHighScoresItemRenderer>(); };
    _list->addEventListener(ui::events::CHANGE, this, &FacesnapHighScores::onSelectionChange);
    // Both stay hidden until loadData() has a list to show.
    _preview->visible = _list->visible = false;

    RemoteAPI::setCallback(responses::FACESNAP_HIGH_SCORES,
                           {*this, std::bind_front(&FacesnapHighScores::onHighScoresResponse, this)}, true);
    RemoteAPI::setCallback(responses::FACESNAP_IMAGES,
                           {*this, std::bind_front(&FacesnapHighScores::onFacesnapImages, this)}, true);
    RemoteAPI::setCallback(responses::PLAYER_SCORE, {*this, std::bind_front(&FacesnapHighScores::onPlayerScore, this)},
                           true);
    initSocial();
}

display::Texture FacesnapHighScores::getIconTexture(bool isSmall) {
    return Assets::getTexture(isSmall ? Assets::SMALL_FRAME : Assets::LARGE_FRAME);
}

void FacesnapHighScores::onShow() {
    if (_facesnapScores)
        loadData();
    else
        refreshScores();
}

void FacesnapHighScores::refreshScores() {
    RemoteAPI::getHighScores();
}

void FacesnapHighScores::submitFacesnapHighScore(double score, const display::Bitmap* bitmap,
                                                 const RemoteAPI::PhotoListCallback& onList,
                                                 RemoteAPI::SubmitCallback apiCallback) {
    RemoteAPI::submitFacesnapHighScore(_gameid, score, bitmap, onList, std::move(apiCallback));
}

void FacesnapHighScores::submitHighScore(double score, const RemoteAPI::PhotoListCallback& onList,
                                         RemoteAPI::SubmitCallback apiCallback) {
    RemoteAPI::submitHighScore(_gameid, score, onList, std::move(apiCallback));
}

void FacesnapHighScores::onHighScoresResponse(const HighScoreListData<FacesnapHighScore>& data) {
    // Only the list is replaced. _playerScore and _selectedID stay, so the player's entry and the
    // previewed one outlast a refresh.
    _facesnapScores = data.scores;
    loadData();
}

void FacesnapHighScores::onPlayerScore(const PlayerScoreData& data) {
    // The new entry becomes the one to preview. A repeated ID keeps the record already stored, and
    // without a list the entry waits for onHighScoresResponse() to merge it.
    _selectedID = data.playerscore.ID();
    if (!_playerScore || _playerScore->ID() != _selectedID)
        _playerScore = data.playerscore;
    if (_facesnapScores)
        loadData();
}

void FacesnapHighScores::onFacesnapImages(const FacesnapImagesData& data) {
    // The player may have chosen another entry since the request, so only an answer that includes
    // the current one reloads the picture.
    if (_currSelectedDataItem && std::ranges::count(data.ids, _currSelectedDataItem->ID()) > 0)
        loadPreviewIcon();
}

void FacesnapHighScores::onSelectionChange() {
    // A negative index means that no row is selected, and it must not reach items().
    if (_list->selectedIndex() < 0)
        return;
    // loadData() fills the list with FacesnapHighScore values; an item of another type would make
    // this cast throw.
    const auto& entry = std::any_cast<const FacesnapHighScore&>(_list->items()[_list->selectedIndex()]);
    _selectedID = entry.ID();
    loadPreview(entry);
}

// Needs _facesnapScores to be set, which the callers of loadData() see to.
std::vector<FacesnapHighScore> FacesnapHighScores::mergedScores() const {
    std::vector<FacesnapHighScore> scores = *_facesnapScores;
    // The player's entry is added only when the list lacks its ID, so it cannot appear twice.
    if (_playerScore && std::ranges::count(scores, _playerScore->ID(), &PlayerScore::ID) == 0)
        scores.push_back(*_playerScore);
    // Highest score first, with ties in their earlier order. The player's entry was added last and
    // so follows its equals: 90, 70, 50 and an own 70 become 90, 70, own 70, 50.
    std::ranges::stable_sort(scores, std::greater(), &PlayerScore::score);
    return scores;
}

void FacesnapHighScores::loadData() {
    const std::vector<FacesnapHighScore> scores = mergedScores();
    _list->setItems(std::vector<std::any>(scores.begin(), scores.end()));
    _preview->visible = _list->visible = true;
    // With no entries the preview keeps what it showed before.
    if (scores.empty())
        return;
    // An empty id, or one that is not in the list, falls back to the first entry, which has the
    // highest score.
    const auto selected = _selectedID.empty() ? scores.end() : std::ranges::find(scores, _selectedID, &PlayerScore::ID);
    loadPreview(selected == scores.end() ? scores.front() : *selected);
}

void FacesnapHighScores::loadPreview(const FacesnapHighScore& entry) {
    // Has to come first, since loadPreviewIcon() reads the ID from this field.
    _currSelectedDataItem = entry;
    _preview->showEntry(entry, _social && entry.hasImage);
    // loadPreviewIcon() has already put up the empty frame when it returns false, and that stays
    // until the requested picture comes. Entries without an image are not asked for.
    if (!loadPreviewIcon() && entry.hasImage)
        RemoteAPI::getFacesnapImages(_gameid, {entry.ID()});
}

bool FacesnapHighScores::loadPreviewIcon() {
    const display::Texture picture =
        Assets::getFacesnapTexture(Assets::FULL_PICTURE_PREFIX + _currSelectedDataItem->ID());
    _preview->showPicture(picture);
    return static_cast<bool>(picture);
}

} // namespace api
