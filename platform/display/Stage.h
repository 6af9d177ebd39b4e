#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace display {

/// The top of the scene tree. It takes the touches that nothing else takes.
class Stage final : public Sprite {
public:
    /// In points.
    int stageWidth = 0;
    int stageHeight = 0;
    /// What shows where nothing is drawn.
    Color color = BLACK;

    /// The object that gets keys and typed text; none once it has left the stage.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object);

    DisplayObject* hitTest(Point point) override;

private:
    DisplayObject* _focus = nullptr;
    base::Lifetime _focusAlive;
};

} // namespace display
