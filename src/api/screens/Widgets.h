#pragma once

#include "platform/display/Image.h"
#include "platform/ui/controls/Button.h"

// What the online layer's screens are built from.
namespace api {

/// The spacing unit: around a form, and between its rows and buttons.
inline constexpr double FORM_PADDING = 10;
/// The width of a form's rows, unless it needs more.
inline constexpr double FORM_WIDTH = 320;

/// An image of the layer's atlas, which covers the same area in HD mode as without it.
std::shared_ptr<display::Image> makePicture(std::string_view textureName);

/// A frame like that of a form's inputs, to put a picture into.
std::shared_ptr<ui::Control> makePictureBox(double width, double height);

/// A button in the default style. `action` runs when a touch that began on it ends.
std::shared_ptr<ui::Button> makeButton(std::string label, std::function<void()> action);

/// A white panel around a column that starts with a header and a subheader; add the rows as children. It centres
/// itself in a parent with an AnchorLayout.
class FormPanel : public ui::Control {
public:
    FormPanel(std::string header, std::string subheader, double rowWidth = FORM_WIDTH);

    /// The block that holds the two labels, without gaps.
    ui::LayoutGroup& heading() { return *_heading; }

private:
    std::shared_ptr<ui::LayoutGroup> _heading;
};

} // namespace api
