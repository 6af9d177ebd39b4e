/*
 * Measures and places a container's items for the layout it is given. Vertical and horizontal
 * layouts share Line, which works as if it ran along the width, with along() turning sizes and
 * frames to that view and back. Anchored items go through AnchorSolver, which keeps the frames it
 * has solved for the rest of the pass. Without a layout, arrangeLayout() moves nothing, while
 * measureLayout() still counts the items where they stand.
 */
#include "platform/ui/layout/Layout.h"

#include "platform/ui/core/Control.h"

#include <cmath>
#include <map>

namespace ui {
namespace {

using display::DisplayObject;

Control* asControl(DisplayObject* item) {
    return dynamic_cast<Control*>(item);
}

/// Only controls take the frame's size; anything else keeps its own.
void put(DisplayObject& item, const Rect& frame) {
    if (Control* control = asControl(&item)) {
        control->place(frame);
        return;
    }
    // Bounds need not start at the object's own position, so it moves by the difference. With x
    // 10, bounds from 4 and a frame from 20 it goes to x 26, and its bounds then start at 20.
    const Rect bounds = item.bounds();
    item.setPosition(item.x + frame.x - bounds.x, item.y + frame.y - bounds.y);
}

/// A vertical or horizontal layout, seen along its direction.
struct Line {
    Direction direction;
    double gap;
    Align mainAlign;
    Align crossAlign;

    Extent sizeOf(DisplayObject& item, double availableWidth) const {
        return along(direction, naturalSize(item, availableWidth));
    }

    Extent measure(LayoutItems items, double availableWidth) const {
        // Starting at minus one gap leaves n - 1 gaps for n items: widths of 30 and 50 with a gap
        // of 10 add up to 90.
        Extent total{items.empty() ? 0 : -gap, 0};
        for (DisplayObject* item : items) {
            const Extent size = sizeOf(*item, availableWidth);
            total = {total.width + gap + size.width, std::max(total.height, size.height)};
        }
        return along(direction, total);
    }

    void arrange(LayoutItems items, const Rect& area) const {
        const auto stretches = [this](DisplayObject* item) {
            const Control* control = asControl(item);
            return control && (control->stretch || mainAlign == Align::Justify);
        };
        const Rect room = along(direction, area);
        // Measured with the same available width as sizeOf() gets below, so that the sizes agree.
        // The result is negative when the items overflow.
        const double spare = room.width - along(direction, measure(items, area.width)).width;
        const auto stretching = static_cast<double>(std::ranges::count_if(items, stretches));
        double position = room.x + (stretching > 0 ? 0 : std::round(alignedOffset(mainAlign, spare)));
        for (DisplayObject* item : items) {
            Extent size = sizeOf(*item, area.width);
            // Equal shares, whatever the natural sizes: in a room of 200, controls of 30 and 50
            // with a gap of 10 leave 110 and become 85 and 105. A negative share shrinks them,
            // down to zero at the least.
            if (stretches(item))
                size.width = std::max(0.0, size.width + spare / stretching);
            if (crossAlign == Align::Justify)
                size.height = room.height;
            const double across = room.y + std::round(alignedOffset(crossAlign, room.height - size.height));
            put(*item, along(direction, Rect{position, across, size.width, size.height}));
            position += size.width + gap;
        }
    }
};

std::optional<Line> asLine(const Layout& layout) {
    if (const auto* column = std::get_if<VerticalLayout>(&layout))
        return Line{Direction::Vertical, column->gap, column->verticalAlign, column->horizontalAlign};
    if (const auto* row = std::get_if<HorizontalLayout>(&layout))
        return Line{Direction::Horizontal, row->gap, row->horizontalAlign, row->verticalAlign};
    return std::nullopt;
}

const Anchors& anchorsOf(DisplayObject& item) {
    static const Anchors none;
    const Control* control = asControl(&item);
    return control ? control->anchors : none;
}

/// One axis of an anchored item.
struct Span {
    double start;
    double length;

    double end() const { return start + length; }

    // The start goes before the end, and the end before the centre. In a room from 0 to 100,
    // distances of 10 and 20 from the edges give start 10 and length 70; a length of 40 centred
    // with an offset of 5 starts at 35. Without a distance the span stays as it is.
    Span anchored(Span room, std::optional<double> fromStart, std::optional<double> fromEnd,
                  std::optional<double> fromCenter) const {
        if (fromStart)
            return {room.start + *fromStart, fromEnd ? std::max(0.0, room.length - *fromStart - *fromEnd) : length};
        if (fromEnd)
            return {room.end() - *fromEnd - length, length};
        if (fromCenter)
            return {room.start + std::round((room.length - length) / 2) + *fromCenter, length};
        return *this;
    }
};

/// Finds frames on demand, as an item may hang on a sibling that comes after it.
class AnchorSolver {
public:
    explicit AnchorSolver(const Rect& area) : _area(area) {}

    const Rect& frameOf(DisplayObject& item) {
        // An item is entered before it is solved, which ends a circle of anchors.
        const auto [entry, isNew] = _frames.try_emplace(&item, item.bounds());
        Rect& frame = entry->second;
        if (!isNew)
            return frame;
        const Anchors& anchors = anchorsOf(item);
        // A sibling that is unset or gone gives null, and the area's edge takes its place.
        const auto leftSibling = anchors.leftAnchor.lock();
        const auto rightSibling = anchors.rightAnchor.lock();
        const double left = leftSibling ? frameOf(*leftSibling).right() : _area.x;
        const double right = rightSibling ? frameOf(*rightSibling).x : _area.right();
        const Span across = Span{frame.x, naturalSize(item).width}.anchored({left, right - left}, anchors.left,
                                                                            anchors.right, anchors.horizontalCenter);
        // Height comes second, as it is asked for at the width just solved.
        const Span down = Span{frame.y, naturalSize(item, across.length).height}.anchored(
            {_area.y, _area.height}, anchors.top, anchors.bottom, anchors.verticalCenter);
        return frame = {across.start, down.start, across.length, down.length};
    }

private:
    Rect _area;
    // frameOf() holds a reference to its entry while calls for siblings add others, and a std::map
    // keeps such references valid.
    std::map<const DisplayObject*, Rect> _frames;
};

Extent measureFree(LayoutItems items, bool anchored) {
    Extent total;
    // In an empty area an item's x comes from the siblings and distances to its left: after a
    // sibling at 10 that is 50 wide, a left distance of 5 gives 65, and a width of 30 then asks
    // for 95.
    AnchorSolver solver({});
    for (DisplayObject* item : items) {
        const Extent size = naturalSize(*item);
        Point margins{item->bounds().x, item->bounds().y};
        if (const Anchors& anchors = anchorsOf(*item); anchored) {
            if (anchors.left || anchors.right || anchors.horizontalCenter)
                margins.x = (anchors.left ? solver.frameOf(*item).x : 0) + anchors.right.value_or(0);
            if (anchors.top || anchors.bottom || anchors.verticalCenter)
                margins.y = anchors.top.value_or(0) + anchors.bottom.value_or(0);
        }
        total = enclosing(total, {margins.x + size.width, margins.y + size.height});
    }
    return total;
}

} // namespace

Extent measureLayout(const Layout& layout, LayoutItems items, double availableWidth) {
    if (const auto line = asLine(layout))
        return line->measure(items, availableWidth);
    return measureFree(items, std::holds_alternative<AnchorLayout>(layout));
}

void arrangeLayout(const Layout& layout, LayoutItems items, const Rect& area) {
    if (const auto line = asLine(layout)) {
        line->arrange(items, area);
    } else if (std::holds_alternative<AnchorLayout>(layout)) {
        AnchorSolver solver(area);
        for (DisplayObject* item : items)
            put(*item, solver.frameOf(*item));
    }
}

Extent naturalSize(DisplayObject& item, double availableWidth) {
    Control* control = asControl(&item);
    return control ? control->preferredSize(availableWidth) : Extent{item.width(), item.height()};
}

} // namespace ui
