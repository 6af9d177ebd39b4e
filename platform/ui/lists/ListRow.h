#pragma once

#include "platform/ui/controls/Button.h"

#include <any>

namespace ui {

/// One row of a List, which reuses it for whichever item comes into view. A tap toggles its selection; a drag that
/// scrolls the list does not. A row of your own sets a `layout`, builds in initialize() and fills in commitData().
class ListRow : public Button {
public:
    explicit ListRow(std::string_view styleName = {}) : Button({}, styleName) { isToggle = true; }

    /// -1 without an item.
    int index() const { return _index; }
    const std::any& data() const { return _data; }
    /// None when there is no item, or one of another type.
    template <typename T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }

    void setItem(int index, std::any data) {
        _index = index;
        _data = std::move(data);
        cancelPress();
        ensureInitialized();
        commitData();
    }

protected:
    /// The row has got another item, or lost its item.
    virtual void commitData() = 0;

private:
    int _index = -1;
    std::any _data;
};

} // namespace ui
