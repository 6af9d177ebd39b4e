/*
 * Fills a row from its ListItem and keeps room at the right end for an accessory. commitData()
 * sets the label, icon and accessory, and accessory() then tells measure() and draw() which of the
 * two accessory parts to use.
 */
#include "platform/ui/lists/ItemRenderer.h"

#include "platform/ui/images/ImageLoader.h"

namespace ui {
namespace {

std::optional<Skin> load(const display::Texture& texture) {
    return texture ? std::optional<Skin>(std::make_shared<ImageLoader>(texture)) : std::nullopt;
}

} // namespace

void ItemRenderer::commitData() {
    // A row that loses its item, or holds another type, falls back to an empty one, which clears
    // the old texts.
    const ListItem item = dataAs<ListItem>() ? *dataAs<ListItem>() : ListItem{};
    setLabel(item.label);
    if (itemHasIcon)
        icons.normal = load(item.icon);
    _accessoryLabel->setText(item.accessoryLabel);
    // Text wins: accessory() then returns the label, so the picture is withheld.
    showIn(*_accessoryIcon, item.accessoryLabel.empty() ? load(item.accessoryIcon) : std::nullopt);
}

Control& ItemRenderer::accessory() const {
    return _accessoryLabel->text().empty() ? *_accessoryIcon : *_accessoryLabel;
}

Extent ItemRenderer::measure(double availableWidth) {
    const Extent face = ListRow::measure(availableWidth);
    const Extent extra = accessory().preferredSize();
    return {face.width + extra.width, std::max(face.height, extra.height)};
}

void ItemRenderer::draw() {
    Rect room = inner();
    const Extent extra = accessory().preferredSize();
    room.width -= extra.width;
    // The room is already narrower here: if it began at 0 and was 300 wide, an accessory of 40
    // leaves 260 and starts at 260.
    accessory().place({room.right(), room.center().y - extra.height / 2, extra.width, extra.height});
    placeFace(room);
}

} // namespace ui
