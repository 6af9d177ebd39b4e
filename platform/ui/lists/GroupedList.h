#pragma once

#include "platform/ui/lists/ItemRenderer.h"
#include "platform/ui/lists/List.h"

namespace ui {

class GroupedItemRenderer : public ItemRenderer {
public:
    using ItemRenderer::ItemRenderer;
};

/// The row above or below a group. It cannot be selected.
class HeaderOrFooterRenderer : public ItemRenderer {
public:
    explicit HeaderOrFooterRenderer(std::string_view styleName = {}) : ItemRenderer(styleName) {}

protected:
    void trigger() override {}
};

/// A list whose items come in groups. Its indices count headers and footers too.
class GroupedList : public List {
public:
    struct Group {
        std::optional<ListItem> header;
        std::vector<ListItem> items;
        std::optional<ListItem> footer;
    };
    /// The style name of a row, by its place in its group.
    struct RowStyles {
        std::string_view header;
        std::string_view footer = styles::GROUP_FOOTER;
        std::string_view first;
        std::string_view middle;
        std::string_view last;
        std::string_view single;
    };

    using List::List;

    RowStyles rowStyles;

    void setGroups(const std::vector<Group>& groups);

protected:
    int rowKind(int index) const override { return static_cast<int>(_places.at(index)); }
    std::shared_ptr<ListRow> makeRow(int kind) override;

private:
    enum class Place { Header, Footer, First, Middle, Last, Single };

    using List::setItems;

    std::vector<Place> _places;
};

} // namespace ui
