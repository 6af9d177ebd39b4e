#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/ui/core/Metrics.h"

#include <optional>
#include <span>
#include <variant>

namespace ui {

/// Items one under another.
struct VerticalLayout {
    double gap = 0;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;
};

/// Items side by side.
struct HorizontalLayout {
    double gap = 0;
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;
};

/// Each control where its anchors say. Along an axis without one, an item stays where it is.
struct AnchorLayout {};

/// With none of them, items stay where they were put.
using Layout = std::variant<std::monostate, VerticalLayout, HorizontalLayout, AnchorLayout>;

/// Distances from the container's edges or middle. Both edges of an axis together stretch the control.
struct Anchors {
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> left;
    std::optional<double> horizontalCenter;
    std::optional<double> verticalCenter;
    /// `left` then counts from this sibling's right edge.
    std::weak_ptr<display::DisplayObject> leftAnchor;
    /// `right` then counts from this sibling's left edge.
    std::weak_ptr<display::DisplayObject> rightAnchor;
};

using LayoutItems = std::span<display::DisplayObject* const>;

/// The room that the items need when they may be `availableWidth` wide.
Extent measureLayout(const Layout& layout, LayoutItems items, double availableWidth);
void arrangeLayout(const Layout& layout, LayoutItems items, const Rect& area);

/// A control's preferred size, or the size that any other object has.
Extent naturalSize(display::DisplayObject& item, double availableWidth = UNBOUNDED);

} // namespace ui
