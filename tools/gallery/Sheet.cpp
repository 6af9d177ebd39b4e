#include "tools/gallery/Sheet.h"

#include "api/Assets.h"
#include "api/theme/ThemeSkins.h"
#include "platform/ui/controls/TextRenderer.h"
#include "platform/ui/images/TiledImage.h"

namespace gallery {

Sheet::Sheet(drive::Rig& rig) : _rig(rig) {
    layout = ui::VerticalLayout{.gap = 8};
    padding = ui::Insets::all(20);
    skins.normal =
        std::make_shared<ui::TiledImage>(api::Assets::getTexture("ov_bg_block_333"), api::Assets::textureScale());
    setSize(SIZE.width, SIZE.height);
}

ui::LayoutGroup& Sheet::row(std::string caption, bool onWhite) {
    add<ui::Label>(std::move(caption), ui::styles::DETAIL_LABEL)->setEnabled(false);
    const auto group = add<ui::LayoutGroup>(ui::HorizontalLayout{.gap = 24, .verticalAlign = ui::Align::Center},
                                            onWhite ? ui::Insets::all(12) : ui::Insets{.bottom = 8});
    if (onWhite)
        group->skins.normal = api::quadSkin({1, 1}, display::WHITE);
    return *group;
}

void Sheet::press(const ui::Control& control) {
    _rig.display.settle();
    _rig.down(control.stageBounds().center(), ++_fingers);
}

display::Bitmap drawSheet(drive::Rig& rig, const SheetPlan& plan) {
    display::Stage& stage = rig.display.stage();
    stage.stageWidth = Sheet::SIZE.width;
    stage.stageHeight = Sheet::SIZE.height;
    // The last sheet and its pop-ups lie under the native layer.
    while (&stage.childAt(0) != &rig.display.nativeLayer())
        stage.childAt(0).removeFromParent(true);

    const auto sheet = std::make_shared<Sheet>(rig);
    rig.display.setRoot(sheet);
    plan.build(*sheet);
    return rig.screenshot();
}

} // namespace gallery
