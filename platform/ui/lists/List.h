#pragma once

#include "platform/ui/containers/Scroller.h"
#include "platform/ui/lists/ListRow.h"

#include <map>

namespace ui {

/// A scrolling column of rows, made only for the items in view. Rows are as wide as the list, and as high as the first
/// of their kind. Sends events::CHANGE when the selection changes.
class List : public Scroller {
public:
    explicit List(std::string_view styleName = {}) : Scroller(styleName) {}

    /// Without it rows are ItemRenderers of the style `rowStyleName`.
    std::function<std::shared_ptr<ListRow>()> rowFactory;
    std::string rowStyleName;
    /// Around the rows, scrolling with them.
    Insets contentPadding;
    /// Where rows stand that do not fill the list.
    Align verticalAlign = Align::Start;

    const std::vector<std::any>& items() const { return _items; }
    /// Leaves nothing selected.
    void setItems(std::vector<std::any> items);

    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

protected:
    /// Rows are reused within their kind.
    virtual int rowKind(int /*index*/) const { return 0; }
    virtual std::shared_ptr<ListRow> makeRow(int kind);

    void refresh() override;
    void viewChanged() override;

private:
    struct Pool {
        /// Rows stay on the stage, as the finger that scrolls may be on one. Those without an item are hidden.
        std::vector<std::shared_ptr<ListRow>> rows;
        std::optional<double> rowHeight;
    };

    int itemCount() const { return static_cast<int>(_items.size()); }
    ListRow& rowFor(int index);
    void releaseRowsOutside(int first, int end);

    std::vector<std::any> _items;
    int _selectedIndex = -1;
    std::map<int, Pool> _pools;
    /// Where each row starts, and where the last one ends; empty when the items have changed.
    std::vector<double> _tops;
};

} // namespace ui
