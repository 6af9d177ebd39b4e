/*
 * Gives screens their background, their buttons and their placement. The background's bounds are
 * taken once at construction, and later positions are calculated from them in the screen's own
 * coordinates. A button only dispatches an event from its screen. A popup screen uses a dimmer of
 * the stage's size as its background and centers its picture on that.
 */
#include "game/core/Screen.h"

#include "game/Events.h"
#include "game/core/GameImage.h"
#include "game/core/Hd.h"
#include "game/core/RowLayout.h"

#include <cmath>

namespace game {
namespace {

// Only the quad is half transparent. The popup is added beside it, not inside it, and so stays
// opaque.
std::shared_ptr<display::Quad> makeDimmer() {
    auto dimmer = std::make_shared<display::Quad>(Constants::PLAYERWIDTH, Constants::PLAYERHEIGHT, display::BLACK);
    dimmer->alpha = 0.5;
    return dimmer;
}

} // namespace

Screen::Screen(const std::shared_ptr<display::DisplayObject>& background) : _background(background->bounds()) {
    addChild(background);
}

void Screen::centerOn(const GameRect& area) {
    move(area.center().x - _background.width / 2, area.center().y - _background.height / 2);
}

display::Rect Screen::stageBox() const {
    const double stageWidth = Constants::PLAYERWIDTH;
    const double stageHeight = Constants::PLAYERHEIGHT;
    // The stage is taken as centered on the background: one that is 100 points wider than the
    // stage gives an x of 50.
    return {(_background.width - stageWidth) / 2, (_background.height - stageHeight) / 2, stageWidth, stageHeight};
}

std::shared_ptr<GameButton> Screen::addButton(std::string_view texture, std::string_view event, std::any data) {
    auto button = add<GameButton>(texture);
    // The handler keeps `event` as a view, so its text must outlive the button. The data is kept
    // by value and can be sent again at each touch.
    button->onTouchEnded(this, [this, event, data = std::move(data)] { dispatch(event, data); });
    return button;
}

std::shared_ptr<GameButton> Screen::addMenuButton() {
    // The key is wrapped as a std::string, and a receiver must unpack exactly that type from the
    // std::any.
    return addButton("Button_Menu", events::LOAD_SCREEN, std::string(screens::HOME));
}

std::shared_ptr<GameButton> Screen::addLink(std::string_view texture, std::string key) {
    return addButton(texture, events::LINK, std::move(key));
}

void Screen::centerOnBackground(display::DisplayObject& object) const {
    // The object's present size is used, so it must be scaled before this call.
    object.setPosition(std::floor((_background.width - object.width()) / 2),
                       std::floor((_background.height - object.height()) / 2));
}

FullScreen::FullScreen() : Screen(std::make_shared<GameImage>("screen_general_bg-960")) {}

OverlayScreen::OverlayScreen(std::string_view popupTexture) : Screen(makeDimmer()) {
    const auto image = add<GameImage>(popupTexture, hd::scale());
    centerOnBackground(*image);
    // Taken after scaling and centering, because the button row is laid out from these bounds.
    _popup = image->bounds();
}

void OverlayScreen::layOutRow(const std::vector<std::shared_ptr<GameButton>>& buttons) const {
    const std::vector<double> widths(buttons.size(), GameButton::STANDARD_WIDTH);
    // The side margins get as many gaps as there are buttons, which keeps the row together in the
    // middle. Two buttons on a popup 300 wide leave 104 for five gaps of 20, so they start at 40
    // and 158.
    const auto offsets = rowOffsets(_popup.width, widths, {.margin = static_cast<int>(buttons.size()), .between = 1});
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setStandardSize();
        buttons[i]->setPosition(_popup.x + offsets[i], std::floor(_popup.bottom() - GameButton::STANDARD_HEIGHT / 2));
    }
}

} // namespace game
