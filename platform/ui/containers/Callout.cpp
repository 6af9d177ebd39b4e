/*
 * Places a pop-up beside a rectangle of the stage. show() puts it on a layer and closes it on a
 * touch outside; draw() tries four sides in order and takes the first with room. along() swaps the
 * axes for vertical sides, so one set of sums, with x leading away from the origin, serves them
 * all.
 */
#include "platform/ui/containers/Callout.h"

#include "platform/display/Stage.h"
#include "platform/ui/containers/PopUp.h"
#include "platform/ui/core/Theme.h"

namespace ui {

std::shared_ptr<Callout> Callout::show(const std::shared_ptr<DisplayObject>& content, const Rect& origin) {
    auto callout = std::make_shared<Callout>(origin);
    callout->addChild(content);
    addPopUp(callout).skins = {};
    // Must follow addPopUp(), because onTouchOutside() listens on the callout's parent.
    onTouchOutside(*callout, [self = callout.get()] { self->close(); });
    return callout;
}

Callout::Callout(const Rect& origin) : _origin(origin) {
    layout = VerticalLayout{.horizontalAlign = Align::Center, .verticalAlign = Align::Center};
    includeInLayout = false;
}

void Callout::close() {
    removePopUp(*this);
}

void Callout::draw() {
    struct Side {
        Direction direction;
        bool afterOrigin;
        const std::optional<Skin>& arrow;
    };
    const std::array<Side, 4> sides{{{Direction::Vertical, true, arrows.top},
                                     {Direction::Vertical, false, arrows.bottom},
                                     {Direction::Horizontal, true, arrows.left},
                                     {Direction::Horizontal, false, arrows.right}}};
    const double margin = defaults().calloutMargin;
    const Rect allowed{margin, margin, stage()->stageWidth - 2 * margin, stage()->stageHeight - 2 * margin};

    for (const Side& side : sides) {
        const Rect room = along(side.direction, allowed);
        const Rect origin = along(side.direction, _origin);
        const Extent size = along(side.direction, Extent{width(), height()});
        const Extent arrow = along(side.direction, side.arrow ? side.arrow->size : Extent{});
        // For an origin from 100 to 140, an arrow of 10 and a callout of 50, this gives 150 after
        // the origin or 40 before it.
        const double start = side.afterOrigin ? origin.right() + arrow.width : origin.x - arrow.width - size.width;
        if (start < room.x || start + size.width > room.right())
            continue;
        // Centred on the origin, then pushed back into the allowed area. A callout larger than the
        // area starts at its near edge, since the outer max wins.
        const double across =
            std::max(room.y, std::min(origin.center().y - size.height / 2, room.bottom() - size.height));
        const Point position = along(side.direction, Point{start, across});
        setPosition(position.x, position.y);
        showIn(*_arrow, side.arrow);
        // Relative to the callout, so the arrow still points at the origin's centre when the
        // callout was pushed aside.
        _arrow->place(
            along(side.direction, Rect{side.afterOrigin ? -arrow.width : size.width,
                                       origin.center().y - across - arrow.height / 2, arrow.width, arrow.height}));
        return;
    }
    showIn(*_arrow, std::nullopt);
    setPosition(allowed.center().x - width() / 2, allowed.center().y - height() / 2);
}

} // namespace ui
