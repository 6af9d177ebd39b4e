/*
 * Gives each pop-up a layer of its own, as large as the stage, that centres it. The layer is not
 * recorded anywhere: removal and the outside-touch listener find it as the pop-up's parent.
 */
#include "platform/ui/containers/PopUp.h"

#include "platform/display/Display.h"
#include "platform/ui/core/Theme.h"

namespace ui {

Control& addPopUp(const std::shared_ptr<Control>& popUp) {
    display::Display& display = display::Display::current();
    display::Stage& stage = display.stage();
    const auto layer =
        std::make_shared<LayoutGroup>(VerticalLayout{.horizontalAlign = Align::Center, .verticalAlign = Align::Center});
    layer->setSize(stage.stageWidth, stage.stageHeight);
    layer->takesTouches = true;
    if (defaults().overlayFactory)
        layer->skins.normal = defaults().overlayFactory();
    layer->addChild(popUp);
    stage.setFocus(nullptr);
    // Takes the native layer's index, which puts it above earlier pop-ups but below the native
    // layer.
    stage.addChildAt(layer, stage.childIndex(display.nativeLayer()));
    return *layer;
}

void removePopUp(Control& popUp) {
    if (display::Sprite* layer = popUp.parent()) {
        // The pop-up comes out first, or it would be disposed along with its layer.
        popUp.removeFromParent();
        layer->removeFromParent(true);
    }
}

void onTouchOutside(Control& popUp, std::function<void()> callback) {
    // The parent must exist, so addPopUp() has to come first.
    display::Sprite& layer = *popUp.parent();
    layer.addEventListener(display::events::TOUCH, &popUp, [&, call = std::move(callback)](display::Event& event) {
        if (event.touch(layer, display::TouchPhase::Ended) && !event.touch(popUp))
            call();
    });
}

} // namespace ui
