/*
 * Runs the layout of controls in passes, at most one scheduled per control at a time. A change
 * marks the control and the controls around it, and a callback before the next picture calls
 * validate(). That works from the outside in: a control refreshes itself, settles its size,
 * arranges its children and draws, and then its children do the same. A parent may ask for
 * preferredSize() earlier, which refreshes the child ahead of its own pass, and hands out the
 * final size through place().
 */
#include "platform/ui/core/Control.h"

#include "platform/display/Display.h"

#include <utility>

namespace ui {

Control::Control(std::string_view styleName) {
    addStyleName(styleName);
    addEventListener(display::events::ADDED_TO_STAGE, this, &Control::handleAddedToStage);
}

void Control::addStyleName(std::string_view name) {
    if (!name.empty())
        _styleNames.emplace_back(name);
}

void Control::setStyleName(std::string_view name) {
    _styleNames.clear();
    addStyleName(name);
}

// `_size` changes at once, so width() is right before the next pass. In that pass a size allotted
// by place() still wins over the explicit one.
void Control::setWidth(double width) {
    if (update(_explicitWidth, width))
        _size.width = width;
}

void Control::setHeight(double height) {
    if (update(_explicitHeight, height))
        _size.height = height;
}

void Control::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

bool Control::isEnabled() const {
    const Control* around = parentControl();
    return _enabled && (!around || around->isEnabled());
}

void Control::setEnabled(bool enabled) {
    // Controls inside derive their own state from this one through isEnabled(), so they have to
    // refresh too.
    if (std::exchange(_enabled, enabled) != enabled)
        invalidateInside();
}

void Control::handleAddedToStage() {
    // Styling comes before initialize(), which can then rely on the styled fields. Both happen
    // once, however often the control returns to the stage.
    if (!std::exchange(_styled, true))
        dispatchBubbling(events::STYLE_WANTED);
    ensureInitialized();
    // A size given by an earlier parent no longer holds; until place() is called again the control
    // uses its preferred size.
    _allotted.reset();
    invalidate();
}

void Control::ensureInitialized() {
    if (!std::exchange(_initialized, true))
        initialize();
}

void Control::invalidate() {
    // Goes outwards because a new size here can move everything around it. It stops at a control
    // in its pass, which validates its children at the end anyway.
    for (Control* control = this; control && !control->_inPass; control = control->parentControl()) {
        control->_needsRefresh = true;
        control->requestPass();
    }
}

void Control::invalidateInside() {
    invalidate();
    for (const auto& child : children())
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->invalidateInside();
}

void Control::requestPass() {
    _needsPass = true;
    // Off the stage only the mark is left, and `_scheduled` stays false so that
    // handleAddedToStage() can schedule the pass.
    if (!stage() || std::exchange(_scheduled, true))
        return;
    display::Display::current().beforeDraw(*this, [this] {
        _scheduled = false;
        validate();
    });
}

void Control::validate() {
    // The control around settles first, as it may allot this one a new size. Its pass may also
    // validate this control, in which case the next check returns.
    if (Control* around = parentControl(); around && around->_needsPass)
        around->validate();
    if (!_needsPass || _inPass || !stage())
        return;
    prepare();
    _size = _allotted ? *_allotted : preferredSize();
    _needsPass = false;

    _inPass = true;
    if (_skin && naturalSize(*_skin->image) != _size) {
        _skin->image->setWidth(_size.width);
        _skin->image->setHeight(_size.height);
    }
    arrangeLayout(layout, layoutItems(), inner());
    draw();
    _inPass = false;

    // Walks a copy, so the list of children may change while they run their passes.
    for (const auto& child : std::vector(children()))
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->validate();
}

// Both preferredSize() and validate() come through here, but the flag lets refresh() run once per
// invalidation. The old `_inPass` is put back so that a call from within a pass does not end that
// pass early.
void Control::prepare() {
    if (!std::exchange(_needsRefresh, false))
        return;
    const bool wasInPass = std::exchange(_inPass, true);
    showSkin();
    refresh();
    _inPass = wasInPass;
}

void Control::showSkin() {
    const std::optional<Skin>& wanted = skins.pick(state(), isSelected());
    if (_skin && (!wanted || wanted->image != _skin->image))
        removeChild(*_skin->image);
    _skin = wanted;
    // Index 0 keeps the skin behind the other children.
    if (_skin && _skin->image->parent() != this)
        addChildAt(_skin->image, 0);
}

void Control::showIn(Control& holder, const std::optional<Skin>& skin) {
    holder.skins.normal = skin;
    holder.invalidate();
}

// Explicit sides bypass the limits; for the others the maximum is applied last and wins over the
// minimum and the skin. With an explicit width of 200 and 20 of horizontal padding, the content is
// measured at 180. If it needs a height of 30 and the vertical padding is 10, the result is 200 by
// 40, barring larger minimums.
Extent Control::preferredSize(double availableWidth) {
    prepare();
    if (_explicitWidth && _explicitHeight)
        return {*_explicitWidth, *_explicitHeight};
    const double room = _explicitWidth.value_or(std::min(availableWidth, maxSize.width));
    const Extent content = measure(room - padding.horizontal());
    Extent size = enclosing({content.width + padding.horizontal(), content.height + padding.vertical()}, minSize);
    if (_skin)
        size = enclosing(size, _skin->size);
    return {_explicitWidth.value_or(std::min(size.width, maxSize.width)),
            _explicitHeight.value_or(std::min(size.height, maxSize.height))};
}

Extent Control::measure(double availableWidth) {
    return measureLayout(layout, layoutItems(), availableWidth);
}

void Control::place(const Rect& frame) {
    setPosition(frame.x, frame.y);
    _size = {frame.width, frame.height};
    // A mere move needs no pass. A new size needs one, but no refresh, since data and state are
    // unchanged.
    if (std::exchange(_allotted, _size) != _size)
        requestPass();
}

Rect Control::inner() const {
    return {padding.left, padding.top, std::max(0.0, _size.width - padding.horizontal()),
            std::max(0.0, _size.height - padding.vertical())};
}

// A control of 30 by 60 with a minimum of 44 by 44 gets an area of 44 by 60 that starts at x = -7.
Rect Control::touchArea() const {
    const Extent area = enclosing(_size, minTouchSize);
    return {(_size.width - area.width) / 2, (_size.height - area.height) / 2, area.width, area.height};
}

Rect Control::boundsThrough(const display::Matrix& transform) const {
    return transform.apply(Rect{0, 0, _size.width, _size.height});
}

display::DisplayObject* Control::hitTest(Point point) {
    if (DisplayObject* hit = Sprite::hitTest(point))
        return hit;
    return takesTouches && visible && touchable && touchArea().contains(point) ? this : nullptr;
}

Control* Control::parentControl() const {
    return dynamic_cast<Control*>(parent());
}

std::vector<display::DisplayObject*> Control::layoutItems() const {
    std::vector<DisplayObject*> items;
    for (const auto& child : children()) {
        const auto* control = dynamic_cast<const Control*>(child.get());
        // The skin is left out because validate() stretches it over the whole control, padding
        // included.
        if ((!_skin || child != _skin->image) && (!control || control->includeInLayout))
            items.push_back(child.get());
    }
    return items;
}

} // namespace ui
