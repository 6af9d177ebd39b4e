/*
 * Builds the pictures, frames, buttons and form panels that the screens are put together from. The
 * free functions return finished controls that the caller adds to a parent, while FormPanel sets
 * up its own skin, layout and heading and then takes rows as children. Buttons check at the end of
 * a touch whether they can still be reached before they run their action.
 */
#include "api/screens/Widgets.h"

#include "api/Assets.h"
#include "api/theme/StyleNames.h"
#include "api/theme/ThemeSkins.h"
#include "platform/ui/images/Scale9Image.h"

namespace api {
namespace {

constexpr double BUTTON_HEIGHT = 34;
constexpr double BUTTON_PADDING = 5;
constexpr double PANEL_TEXTURE_SCALE = 0.5;

// Climbs to the topmost parent, so one hidden or untouchable ancestor is enough to refuse, even if
// the object itself is visible.
bool isReachable(const display::DisplayObject& object) {
    return object.visible && object.touchable && (!object.parent() || isReachable(*object.parent()));
}

} // namespace

std::shared_ptr<display::Image> makePicture(std::string_view textureName) {
    auto picture = std::make_shared<display::Image>(Assets::getTexture(textureName));
    // With a texture scale of 0.5, an image 200 wide takes up 100.
    picture->setScale(Assets::textureScale());
    picture->smoothing = display::Smoothing::Trilinear;
    return picture;
}

std::shared_ptr<ui::Control> makePictureBox(double width, double height) {
    auto box = std::make_shared<ui::Control>();
    box->skins.normal = ThemeSkins::formInputBackground();
    box->setSize(width, height);
    return box;
}

std::shared_ptr<ui::Button> makeButton(std::string label, std::function<void()> action) {
    auto button = std::make_shared<ui::Button>(std::move(label));
    button->padding = ui::Insets::all(BUTTON_PADDING);
    button->setHeight(BUTTON_HEIGHT);
    // A finger that was down already may lift after the button has been hidden, or its screen has begun to slide.
    button->onTouchEnded(button.get(), [&self = *button, act = std::move(action)] {
        if (isReachable(self))
            act();
    });
    return button;
}

// The heading is added while the members are initialised, which makes it the first child and puts
// later rows below it.
FormPanel::FormPanel(std::string header, std::string subheader, double rowWidth)
    : _heading(add<ui::LayoutGroup>(ui::VerticalLayout{.horizontalAlign = ui::Align::Justify})) {
    const auto paper = std::make_shared<ui::Scale9Image>(ThemeSkins::whitePanel(), PANEL_TEXTURE_SCALE);
    paper->smoothing = display::Smoothing::Trilinear;
    skins.normal = paper;
    padding = ui::Insets::all(FORM_PADDING);
    layout = ui::VerticalLayout{FORM_PADDING, ui::Align::Justify, ui::Align::Center};
    anchors = {.horizontalCenter = 0, .verticalCenter = 0};
    // Reads the padding set above, so it has to come after it. The default row width of 320 with a
    // padding of 10 on both sides gives a panel 340 wide.
    setWidth(rowWidth + padding.horizontal());

    _heading->add<ui::Label>(std::move(header), styles::HEADER);
    _heading->add<ui::Label>(std::move(subheader), styles::SUBHEADER)->wordWrap = true;
}

} // namespace api
