#pragma once

#include "platform/display/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace audio {
class Sound;
}

namespace display {
class AssetManager;
struct XmlDocument;
} // namespace display

namespace game {

struct Timeline;

/// The game's one door to its pictures, sounds, fonts and documents.
/// What the game cannot do without throws base::InputError when it is missing or broken.
class Assets {
public:
    Assets() = delete;

    /// Queues the shipped atlases, documents and music.
    static void enqueueAll(display::AssetManager& manager);
    /// The manager stays the caller's, and must outlive every use of this class.
    static void loadManager(display::AssetManager& manager);
    /// Needs the manager's queue loaded.
    static void loadBitmapFonts();

    /// With Constants::USEHD, the texture's "-hd" twin where it has one.
    static display::Texture getTexture(std::string_view name);
    /// The same for a texture that may be absent.
    static display::Texture findTexture(std::string_view name);
    /// The frames of a sequence, in the order of their names; empty when no name has the prefix.
    static std::vector<display::Texture> getTextures(std::string_view prefix);

    static const display::XmlDocument& getXml(std::string_view name);
    /// An animation document on its texture sheet, read at the first request and then shared.
    static const Timeline& getTimeline(std::string_view sheetName, std::string_view animationsName);

    /// Ignores case. Null for a name that is none of the game's sounds.
    static std::shared_ptr<audio::Sound> getSFX(std::string_view name);

    /// The text of the level file.
    static std::string getLevelData();
};

} // namespace game
