/*
 * Shows a long list with few rows. refresh() works out where each item starts from one measured
 * row per kind, and viewChanged() places rows for the items in view, taking them from pools. An
 * empty _tops marks the positions as out of date: setItems() clears it, and viewChanged() does
 * nothing until refresh() has filled it.
 */
#include "platform/ui/lists/List.h"

#include "platform/ui/lists/ItemRenderer.h"

namespace ui {

void List::setItems(std::vector<std::any> items) {
    // rowFor() returns a row that already has the index without filling it again, so rows with old
    // items must be let go first.
    releaseRowsOutside(0, 0);
    _items = std::move(items);
    _tops.clear();
    invalidate();
    // Comes last, so that listeners for CHANGE find the new items.
    setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    if (update(_selectedIndex, index >= 0 && index < itemCount() ? index : -1))
        dispatch(events::CHANGE);
}

std::shared_ptr<ListRow> List::makeRow(int /*kind*/) {
    return rowFactory ? rowFactory() : std::make_shared<ItemRenderer>(rowStyleName);
}

void List::refresh() {
    if (!_tops.empty() || !stage())
        return;
    std::vector<double> tops{0};
    for (int index = 0; index < itemCount(); ++index) {
        // The height stays with the pool, so it also serves the items of later setItems() calls.
        std::optional<double>& rowHeight = _pools[rowKind(index)].rowHeight;
        if (!rowHeight)
            rowHeight = rowFor(index).preferredSize().height;
        tops.push_back(tops.back() + *rowHeight);
    }
    _tops = std::move(tops);
    content().padding = contentPadding;
    content().minSize.height = _tops.back() + contentPadding.vertical();
}

void List::viewChanged() {
    if (_tops.empty())
        return;
    const double spare = content().height() - content().minSize.height;
    const double origin = contentPadding.top + alignedOffset(verticalAlign, spare);
    const double viewTop = scrollPosition().y - origin;
    // With tops 0, 40, 80 a position of 50 gives row 1. The search skips the first entry, so a
    // position above the rows gives 0; one below them gives itemCount().
    const auto rowAt = [this](double position) {
        return static_cast<int>(std::upper_bound(_tops.begin() + 1, _tops.end(), position) - _tops.begin()) - 1;
    };
    const int first = rowAt(viewTop);
    const int end = std::min(rowAt(viewTop + inner().height) + 1, itemCount());

    // Done before the loop, so that rowFor() can reuse the rows let go here instead of making
    // more.
    releaseRowsOutside(first, end);
    for (int index = first; index < end; ++index) {
        ListRow& row = rowFor(index);
        row.setSelected(index == _selectedIndex);
        row.place({contentPadding.left, origin + _tops[index], content().width() - contentPadding.horizontal(),
                   _tops[index + 1] - _tops[index]});
    }
}

ListRow& List::rowFor(int index) {
    auto& rows = _pools[rowKind(index)].rows;
    auto found = std::ranges::find(rows, index, &ListRow::index);
    if (found != rows.end())
        return **found;

    found = std::ranges::find(rows, -1, &ListRow::index);
    if (found == rows.end()) {
        found = rows.insert(rows.end(), makeRow(rowKind(index)));
        ListRow* row = found->get();
        row->includeInLayout = false;
        // The index is read at the tap, as the row may have been given another item since it was
        // made. A row that the tap has deselected clears the selection.
        row->addEventListener(events::TRIGGERED, this,
                              [this, row] { setSelectedIndex(row->isSelected() ? row->index() : -1); });
        content().addChild(*found);
    }
    (*found)->visible = true;
    (*found)->setItem(index, _items[index]);
    return **found;
}

void List::releaseRowsOutside(int first, int end) {
    for (auto& entry : _pools) {
        for (const auto& row : entry.second.rows) {
            if (row->index() >= 0 && (row->index() < first || row->index() >= end)) {
                row->visible = false;
                row->setItem(-1, {});
            }
        }
    }
}

} // namespace ui
