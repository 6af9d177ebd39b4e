/*
 * Shows the chosen label on a button and offers the labels in a List that pops up. open() builds a
 * new list, a change in it closes the pop-up and passes the index on to setSelectedIndex(), and
 * close() also runs when the picker leaves the stage.
 */
#include "platform/ui/lists/PickerList.h"

#include "platform/display/Display.h"
#include "platform/ui/containers/Callout.h"
#include "platform/ui/containers/PopUp.h"
#include "platform/ui/lists/ItemRenderer.h"

namespace ui {

PickerList::PickerList(std::vector<std::string> labels) : _labels(std::move(labels)) {
    layout = VerticalLayout{.horizontalAlign = Align::Justify, .verticalAlign = Align::Justify};
    _button->addEventListener(events::TRIGGERED, this, &PickerList::open);
    addEventListener(display::events::REMOVED_FROM_STAGE, this, &PickerList::close);
}

void PickerList::setSelectedIndex(int index) {
    // Other indices are ignored, so a tap on the selected row, which makes the list report -1,
    // closes it and keeps the selection.
    if (index >= 0 && index < std::ssize(_labels) && update(_selectedIndex, index))
        dispatch(events::CHANGE);
}

void PickerList::refresh() {
    _button->setLabel(_labels.empty() ? std::string() : _labels[_selectedIndex]);
}

void PickerList::open() {
    const auto list = std::make_shared<List>();
    std::vector<std::any> items;
    for (const std::string& label : _labels)
        items.emplace_back(ListItem{label});
    list->setItems(std::move(items));
    list->setSelectedIndex(_selectedIndex);
    // Added after the current index is set, or that would already count as a choice.
    list->addEventListener(events::CHANGE, this, [this, shown = list.get()] {
        close();
        setSelectedIndex(shown->selectedIndex());
    });

    if (opensInCallout) {
        _popUp = Callout::show(list, stageBounds());
    } else {
        // The shorter side sets the width, so turning the stage does not change it: 400 by 800
        // with a margin of 10 gives 380, and a height of up to 780.
        list->setWidth(std::min(stage()->stageWidth, stage()->stageHeight) - 2 * popUpMargin);
        list->maxSize.height = stage()->stageHeight - 2 * popUpMargin;
        addPopUp(list);
        onTouchOutside(*list, guard([this] { close(); }));
        _popUp = list;
    }
    if (listInitializer)
        listInitializer(*list);
}

void PickerList::close() {
    if (const auto popUp = _popUp.lock())
        removePopUp(*popUp);
}

bool isTablet() {
    constexpr int SHORTEST_TABLET_SIDE = 600;
    const display::Stage& stage = display::Display::current().stage();
    return std::min(stage.stageWidth, stage.stageHeight) >= SHORTEST_TABLET_SIDE;
}

} // namespace ui
