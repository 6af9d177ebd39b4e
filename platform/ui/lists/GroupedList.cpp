/*
 * Flattens groups into one run of rows and notes in _places what each row is. List reads that
 * through rowKind(), so rows are pooled and measured by their place, and makeRow() picks the class
 * and style name for it.
 */
#include "platform/ui/lists/GroupedList.h"

namespace ui {

void GroupedList::setGroups(const std::vector<Group>& groups) {
    std::vector<std::any> rows;
    _places.clear();
    const auto addRow = [&](const std::optional<ListItem>& item, Place place) {
        if (item) {
            rows.emplace_back(*item);
            _places.push_back(place);
        }
    };
    for (const Group& group : groups) {
        addRow(group.header, Place::Header);
        for (const ListItem& item : group.items) {
            // Compares addresses, so the loop must go by reference. Three items become First,
            // Middle, Last; one becomes Single.
            const bool isLast = &item == &group.items.back();
            if (&item == &group.items.front())
                addRow(item, isLast ? Place::Single : Place::First);
            else
                addRow(item, isLast ? Place::Last : Place::Middle);
        }
        addRow(group.footer, Place::Footer);
    }
    setItems(std::move(rows));
}

std::shared_ptr<ListRow> GroupedList::makeRow(int kind) {
    // In the order of Place, as kind is the index here. The test below also needs Header and
    // Footer to come first.
    const std::array names{rowStyles.header, rowStyles.footer, rowStyles.first,
                           rowStyles.middle, rowStyles.last,   rowStyles.single};
    if (static_cast<Place>(kind) <= Place::Footer)
        return std::make_shared<HeaderOrFooterRenderer>(names.at(kind));
    return std::make_shared<GroupedItemRenderer>(names.at(kind));
}

} // namespace ui
