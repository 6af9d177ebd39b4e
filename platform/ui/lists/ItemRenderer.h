#pragma once

#include "platform/display/Texture.h"
#include "platform/ui/lists/ListRow.h"

namespace ui {

/// What the stock rows show.
struct ListItem {
    std::string label;
    display::Texture icon;
    /// At the right end: a text, or a picture such as Defaults::drillDownIcon.
    std::string accessoryLabel;
    display::Texture accessoryIcon;
};

/// The stock row, for items that are a ListItem.
class ItemRenderer : public ListRow {
public:
    using ListRow::ListRow;

    /// False leaves the icons to the style.
    bool itemHasIcon = true;

protected:
    void commitData() override;
    Extent measure(double availableWidth) override;
    void draw() override;

private:
    Control& accessory() const;

    std::shared_ptr<TextRenderer> _accessoryLabel = addPart<TextRenderer>("", styles::ACCESSORY_LABEL);
    std::shared_ptr<Control> _accessoryIcon = addPart<Control>();
};

} // namespace ui
