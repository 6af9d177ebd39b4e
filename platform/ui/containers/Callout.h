#pragma once

#include "platform/ui/core/Control.h"

namespace ui {

/// A pop-up that points at something: below it, or else above, to the right or to the left, wherever there is room.
/// A touch beside it closes it.
class Callout : public Control {
public:
    struct Arrows {
        std::optional<Skin> top;
        std::optional<Skin> right;
        std::optional<Skin> bottom;
        std::optional<Skin> left;
    };

    /// `origin` is in stage points.
    static std::shared_ptr<Callout> show(const std::shared_ptr<DisplayObject>& content, const Rect& origin);

    explicit Callout(const Rect& origin);

    /// By the side of the callout that they stand on.
    Arrows arrows;

    /// Takes it off the stage, without disposing it or its content.
    void close();

protected:
    void draw() override;

private:
    Rect _origin;
    std::shared_ptr<Control> _arrow = addPart<Control>();
};

} // namespace ui
