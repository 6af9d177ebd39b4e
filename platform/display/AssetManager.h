#pragma once

#include "platform/base/Owner.h"
#include "platform/display/TextureAtlas.h"

namespace audio {
class Sound;
}

namespace display {

struct XmlDocument {
    /// Names the document in errors.
    std::string path;
    std::string text;
};

/// Loads a queue of files and hands out what they hold by name.
/// Whatever is missing or broken throws base::InputError, out of the display's step.
class AssetManager : public TextureAtlas {
public:
    /// Queues every XML file of a folder: an atlas gives its textures, any other is kept under its file's stem.
    void enqueueFolder(std::filesystem::path folder);
    void enqueueSound(std::filesystem::path file, std::string name);

    /// Starts with the display's next step. The progress rises to exactly 1, once.
    /// Pictures go on decoding behind it; whoever draws one first waits for it.
    void loadQueue(std::function<void(double progress)> onProgress);

    /// None for an unknown name.
    const XmlDocument* getXml(std::string_view name) const;
    std::shared_ptr<audio::Sound> getSound(std::string_view name) const;

private:
    void loadFolder(const std::filesystem::path& folder);

    std::vector<std::function<void()>> _queue;
    std::map<std::string, XmlDocument, std::less<>> _documents;
    std::map<std::string, std::shared_ptr<audio::Sound>, std::less<>> _sounds;
    base::Owner _loading;
};

} // namespace display
