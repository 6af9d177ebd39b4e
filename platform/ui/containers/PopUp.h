#pragma once

#include "platform/ui/core/Control.h"

namespace ui {

/// Shows `popUp` above everything so far, centred on the stage, over a layer that takes every other touch.
/// Returns that layer, a control of the stage's size whose skin is the theme's overlay.
Control& addPopUp(const std::shared_ptr<Control>& popUp);
/// Takes it off the stage with its layer, without disposing it.
void removePopUp(Control& popUp);

/// Calls back when a touch ends that began on the layer beside its pop-up.
void onTouchOutside(Control& popUp, std::function<void()> callback);

} // namespace ui
