/*
 * Turns the tree of sprites on the stage into a Sight: the place, the board and the targets that a
 * touch would reach. look() settles the display and starts survey() at the stage, which walks down
 * through visible sprites and fills one Sight as it goes. Later finds count as higher up, both for
 * the place and in Sight::find().
 */
#include "tools/monkey/Sight.h"

#include "api/auth/FirstUse.h"
#include "api/auth/Login.h"
#include "api/auth/Signup.h"
#include "api/auth/StatusScreens.h"
#include "api/facesnap/FacesnapFacebookShare.h"
#include "api/facesnap/FacesnapHighScores.h"
#include "api/facesnap/FacesnapSnapshot.h"
#include "api/screens/ZTAlert.h"
#include "game/board/TileBox2.h"
#include "game/screens/EndScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/IntraLevelScreen.h"
#include "game/screens/LevelThumb.h"
#include "game/screens/LevelsScreen.h"
#include "game/screens/SimpleScreens.h"
#include "platform/display/SceneListing.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/lists/ListRow.h"

#include <map>
#include <typeindex>

namespace monkey {
namespace {

std::optional<Place> placeOf(const display::Sprite& sprite) {
    static const std::map<std::type_index, Place> places{
        {typeid(game::HomeScreen), Place::Home},
        {typeid(game::LevelsScreen), Place::Levels},
        {typeid(game::CreditsScreen), Place::Credits},
        {typeid(game::LoadingScreen), Place::Loading},
        {typeid(game::TileBox2), Place::Level},
        {typeid(game::InstructionsScreen), Place::Instructions},
        {typeid(game::PauseScreen), Place::Pause},
        {typeid(game::IntraLevelScreen), Place::Intermission},
        {typeid(game::GameOverScreen), Place::GameOver},
        {typeid(game::UpgradesScreen), Place::Packs},
        {typeid(game::WinnerScreen), Place::Winner},
        {typeid(api::auth::FirstUse), Place::Terms},
        {typeid(api::auth::Connecting), Place::Connecting},
        {typeid(api::auth::NotConnected), Place::NotConnected},
        {typeid(api::auth::Login), Place::Login},
        {typeid(api::auth::Signup), Place::Signup},
        {typeid(api::FacesnapHighScores), Place::HighScores},
        {typeid(api::FacesnapSnapshot), Place::Snapshot},
        {typeid(api::FacesnapFacebookShare), Place::FacebookShare},
        {typeid(api::ZTAlert), Place::Popup},
    };
    // typeid gives the exact class of the object, so a class derived from one of these is not
    // found and needs an entry of its own.
    const auto found = places.find(typeid(sprite));
    return found == places.end() ? std::nullopt : std::optional(found->second);
}

/// None for what is no target.
std::optional<std::string> targetName(const display::Sprite& sprite) {
    if (dynamic_cast<const game::LevelThumb*>(&sprite))
        return "level card";
    if (dynamic_cast<const ui::ListRow*>(&sprite))
        return "row";
    if (const auto* input = dynamic_cast<const ui::TextInput*>(&sprite))
        return input->prompt;
    if (const auto* button = dynamic_cast<const ui::Button*>(&sprite))
        return button->label();
    if (!dynamic_cast<const display::Button*>(&sprite))
        return std::nullopt;
    // A plain display::Button has no text to ask for, so the first item listed inside it lends its
    // caption; one without items is no target.
    const std::vector<display::SceneItem> pictures = display::listScene(sprite);
    return pictures.empty() ? std::nullopt : std::optional(pictures.front().caption.value);
}

// An invisible sprite hides its whole branch. The walk goes on below a screen that it recognises,
// so the last recognised sprite decides the place: a popup that comes after a level leaves
// Place::Popup, while the board stays set.
void survey(const display::Sprite& sprite, display::Stage& stage, Sight& sight) {
    if (!sprite.visible)
        return;
    sight.place = placeOf(sprite).value_or(sight.place);
    // The walk stops at a board and at a target, so nothing inside either becomes a target itself.
    if (const auto* board = dynamic_cast<const game::TileBox2*>(&sprite)) {
        sight.board = board;
    } else if (std::optional<std::string> name = targetName(sprite)) {
        const display::Point middle = sprite.stageBounds().center();
        // The hit may be the sprite or something within it. When anything else covers the middle,
        // the target is left out.
        if (const display::DisplayObject* hit = stage.hitTest(middle); hit && sprite.contains(*hit))
            sight.targets.push_back({std::move(*name), middle});
    } else {
        for (const auto& child : sprite.children())
            if (const display::Sprite* inner = child->asSprite())
                survey(*inner, stage, sight);
    }
}

} // namespace

const Target* Sight::find(std::string_view name) const {
    // Targets are in the order of the walk, so the search from the back meets the uppermost first.
    const auto found = std::ranges::find(targets.rbegin(), targets.rend(), name, &Target::name);
    return found == targets.rend() ? nullptr : &*found;
}

Sight look(display::Display& display) {
    display.settle();
    Sight sight;
    survey(display.stage(), display.stage(), sight);
    // No class stands for Place::Video in the table: it is told from Place::Packs by something
    // lying in the native layer.
    if (sight.place == Place::Packs && display.nativeLayer().numChildren() > 0)
        sight.place = Place::Video;
    return sight;
}

} // namespace monkey
