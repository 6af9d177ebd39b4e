/*
 * Starts the game, switches its sound, and sends links and scores out. Start-up runs in steps that
 * rely on each other: loadAssetManager waits for the asset queue, init makes the layers, and a
 * frame later initGame reads the data, loads the sounds, builds the backdrop and opens the home
 * screen. _winnerscn steers later calls: while it is set, handleMute updates that screen and
 * handleLink reads its links.
 */
#include "game/Game.h"

#include "api/ZantoroAPI.h"
#include "game/Events.h"
#include "game/Global.h"
#include "game/Sounds.h"
#include "game/board/TileBox2.h"
#include "game/core/GameImage.h"
#include "game/core/Hd.h"
#include "game/hud/MuteButton.h"
#include "game/hud/WarningDisplay.h"
#include "game/screens/EndScreens.h"
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "platform/audio/SoundGroup.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"

namespace game {
namespace {

struct Link {
    std::string_view screen;
    std::string_view key;
    std::string_view address;
    std::string_view campaignTag;
};

// A row is found by screen and key together, as facebook and twitter are keys on both screens. A
// row without a fourth value has an empty campaign tag.
constexpr auto LINKS = std::to_array<Link>({
    {screens::HOME, "ztlogo", settings::MAKER_URL, "home-logo"},
    {screens::HOME, "facebook", settings::GAME_FACEBOOK_URL},
    {screens::HOME, "twitter", settings::GAME_TWITTER_URL},
    {screens::WINNER, "moregames", settings::MAKER_URL, "winner-moregames"},
    {screens::WINNER, "facebook", settings::MAKER_FACEBOOK_URL},
    {screens::WINNER, "twitter", settings::MAKER_TWITTER_URL},
});

void initAds() {
    AdManager::init(Constants::ADPROVIDER_ID, {std::string(Constants::ADPROVIDER_REWARDKEY)});
}

} // namespace

void Game::loadAssetManager(display::AssetManager& manager) {
    Assets::loadManager(manager);
    manager.loadQueue(guard([this](double progress) {
        if (progress == 1)
            init();
    }));
}

void Game::init() {
    Assets::loadBitmapFonts();
    // The list runs from the back layer to the front. It holds pointers to the members so that the
    // loop can fill them, and showLevelLayers dereferences two of them right after.
    for (auto* layer : {&_gameBase, &_tileboxBase, &_powerupBase, &_textBase, &_screensBase})
        *layer = add<display::Sprite>();
    showLevelLayers(false);
    afterFrames(1, [this] { initGame(); });
}

void Game::initGame() {
    base::trace("initGame");
    // Reads the saved game and the level file, so that a broken one is reported before anything else shows.
    Global::Data();
    sounds::loadSounds();
    stage()->dispatch(events::READY);
    createComponents();
    realignViewPort();
    api::ZantoroAPI::init({.gameName = std::string(Constants::ZT_GAMENAME),
                           .gameId = std::string(Constants::ZT_GAMEAPI_ID),
                           .isIOS = Constants::IOS,
                           .base = this,
                           .useHD = Constants::USEHD,
                           .facebookAppId = std::string(Constants::FB_APP_ID),
                           .gameIcon = Constants::GAME_ICON});
    initAds();
    // The capital tells the first visit from the later ones in the analytics.
    loadScreen("Home");
}

void Game::createComponents() {
    _bg = _gameBase->add<GameImage>("screen_gameboard_bg-960", hd::scale());
    _bg->opaque = true;
    _widgetBase = _gameBase->add<display::Sprite>();
}

void Game::realignViewPort() {
    base::trace("realignViewPort()");
    GameRect& area = Constants::GAMEAREA;
    const GameRect before = area;
    // Computed from the sizes alone, so a repeated call finds the same place and returns early.
    // With a player 960 wide and an area 800 wide, x is (960 - 800) / 2 = 80; a wider area than
    // player gives a negative x.
    area.x = (Constants::PLAYERWIDTH - area.width) / 2;
    area.y = (Constants::PLAYERHEIGHT - area.height) / 2;
    if (area.x == before.x && area.y == before.y)
        return;
    const GameRect::Center middle = area.center();
    _bg->setPosition(middle.x - _bg->width() / 2, middle.y - _bg->height() / 2);
    base::trace("GAMEAREA.x=", area.x, ", GAMEAREA.y=", area.y, ", _bg.x=", _bg->x, ", _bg.y=", _bg->y);
}

void Game::showLevelLayers(bool shown) {
    _gameBase->visible = _tileboxBase->visible = shown;
}

void Game::handleMute() {
    // Assigns from right to left: muteSFX is flipped and muteMusic takes its new value, whatever
    // it was before. With effects muted and music not, both end up unmuted.
    const bool muted = Global::muteMusic = Global::muteSFX = !Global::muteSFX;
    base::trace("muteSFX=", muted, ", muteMusic=", muted);
    if (_level.mutebtn)
        _level.mutebtn->update(muted);
    if (_winnerscn)
        _winnerscn->updateMute(muted);
    updateSounds();
}

void Game::updateSounds() {
    const bool muted = Global::muteSFX;
    // These two stop their own sounds; only the winner's music plays on unheard.
    if (_level.box)
        muted ? _level.box->mute() : _level.box->unmute();
    if (_level.warning)
        muted ? _level.warning->mute() : _level.warning->unmute();
    sounds::group(sounds::WINNER_MUSIC).setMuted(muted);
    base::trace("winner.mute=", muted);
}

void Game::playWinnerMusic() {
    audio::SoundGroup& music = sounds::group(sounds::WINNER_MUSIC);
    // Set before the loop starts, so that a muted game does not let the music's first moment be
    // heard.
    music.setMuted(Global::muteMusic);
    music.loop("winner");
}

void Game::handleLink(const display::Event& event) {
    const std::string_view screen = _winnerscn ? screens::WINNER : screens::HOME;
    // The home screen's keys are read in any case; the winner screen's only as they are written.
    const std::string& sent = *event.dataAs<std::string>();
    const std::string key = _winnerscn ? sent : base::toLower(sent);
    // On the home screen "ZTLogo" becomes "ztlogo" and opens MAKER_URL with the tag "home-logo". A
    // key without a row for the screen does nothing.
    for (const Link& link : LINKS)
        if (link.screen == screen && link.key == key)
            Global::navigateToURL(link.address, link.campaignTag);
}

void Game::submitTotalScore(std::function<void()> onSent) {
    base::trace("POST HIGH SCORE");
    // GameData::gameOver copies the run's totals to PrevGame and zeroes the live ones, so this has
    // to run after it and before clearPrevGame.
    const int total = Global::Data().PrevGame.TotalScore;
    AnalyticsManager::trackEvent(ActivityId::GAME_HIGHSCORE, total);
    api::ZantoroAPI::submitFacesnapHighScore(total, {}, std::move(onSent));
}

} // namespace game
