#pragma once

#include "platform/display/Sprite.h"

namespace display {

class TextField;

/// A small panel with the pictures drawn in the last second and the draw calls of the last one.
class StatsDisplay : public Sprite {
public:
    explicit StatsDisplay(std::string_view fontName);

private:
    void refresh();

    std::shared_ptr<TextField> _text;
    std::int64_t _picturesBefore = 0;
};

} // namespace display
