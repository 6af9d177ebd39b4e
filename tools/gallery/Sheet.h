#pragma once

#include "platform/ui/core/Control.h"
#include "tools/rig/Rig.h"

#include <span>

namespace gallery {

/// One page of the gallery: captioned rows of controls.
class Sheet : public ui::Control {
public:
    static constexpr display::Size SIZE{1280, 800};

    explicit Sheet(drive::Rig& rig);

    /// Starts a row. What is meant for a white panel gets one.
    ui::LayoutGroup& row(std::string caption, bool onWhite = false);
    /// Lays the sheet out and puts a further finger down on the control.
    void press(const ui::Control& control);
    drive::Rig& rig() { return _rig; }

private:
    drive::Rig& _rig;
    int _fingers = 0;
};

struct SheetPlan {
    const char* name;
    void (*build)(Sheet&);
};

/// Between them they show every control in every style.
std::span<const SheetPlan> sheetPlans();

/// Draws the sheet on a stage that is cleared before. It needs a theme.
display::Bitmap drawSheet(drive::Rig& rig, const SheetPlan& plan);

} // namespace gallery
