#pragma once

#include "platform/display/Image.h"
#include "platform/ui/core/Control.h"

namespace ui {

/// Shows a texture as large as fits, in its own proportions and centred.
class ImageLoader : public Control {
public:
    explicit ImageLoader(display::Texture source = {}, std::string_view styleName = {});

    /// Times the texture's size, it is the size that the loader asks for.
    double textureScale = 1;
    bool snapToPixels = false;
    display::Smoothing smoothing = display::Smoothing::Bilinear;

    const display::Texture& source() const { return _image->texture(); }
    /// None shows nothing.
    void setSource(display::Texture source);

protected:
    Extent measure(double availableWidth) override;
    void draw() override;

private:
    /// The texture's size at the largest scale, up to `scale`, that fits the room.
    Extent fitted(Extent room, double scale) const;

    std::shared_ptr<display::Image> _image = add<display::Image>();
};

} // namespace ui
