#pragma once

#include "platform/display/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace display {

class TexturePage;

/// A named region of a page. It is a handle: copies are cheap, and the last one releases the pixels.
/// A default one is "none": it tests false, measures 1 by 1 and draws nothing.
class Texture {
public:
    Texture() = default;
    /// `region` is in pixels of the page, `density` in pixels a point. `smallCopy` is where the page
    /// holds the same picture with fewer pixels, if it does.
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, double density, std::string name,
            const Rect& smallCopy = {});

    /// The name is what the scene listing shows; a texture with an empty name is not listed.
    static Texture fromBitmap(Bitmap bitmap, double density = 1, std::string name = "photo");
    /// Named after the file, without its extension. Throws base::InputError.
    static Texture fromFile(const std::filesystem::path& png, double density = 1);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Texture&) const = default;

    /// In points.
    double width() const { return _region.width / density(); }
    double height() const { return _region.height / density(); }
    double density() const { return _source ? _source->density : 1; }
    const std::string& name() const;

    /// A part of this texture, given in its points, under the same name. What reaches past the edge is left out.
    Texture cut(const Rect& part) const;

    TexturePage* page() const { return _source ? _source->page.get() : nullptr; }
    /// In pixels of the page.
    const Rect& region() const { return _region; }
    /// The region to draw from when the texture covers that many pixels across. Pages have no mip-maps, so a
    /// picture that is shrunk a long way would sparkle; its small copy does not.
    Rect regionFor(double pixelsAcross) const;

private:
    struct Source {
        std::shared_ptr<TexturePage> page;
        double density;
        std::string name;
        std::optional<Matrix> toSmallCopy;
    };

    std::shared_ptr<const Source> _source;
    Rect _region{0, 0, 1, 1};
};

} // namespace display
