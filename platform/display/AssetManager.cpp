/*
 * Collects load jobs in a queue and runs them in order within one scheduled call. Folder jobs sort
 * XML files into texture atlases, which go to the base class, and documents kept as text; sound
 * jobs fill a map by name. Lookups find nothing new until the job has run.
 */
#include "platform/display/AssetManager.h"

#include "platform/audio/Sound.h"
#include "platform/display/Display.h"

#include <fmt/core.h>

#include <set>

namespace display {
namespace {

/// Told from the top of the text, so that a large document of another kind is not parsed for nothing.
bool isAtlas(std::string_view xml) {
    constexpr std::size_t HEAD = 512;
    // The whole tag must lie in the first 512 characters, so it may start at offset 499 at the
    // latest.
    return xml.substr(0, HEAD).find("<TextureAtlas") != std::string_view::npos;
}

} // namespace

void AssetManager::enqueueFolder(std::filesystem::path folder) {
    _queue.emplace_back([this, folder = std::move(folder)] { loadFolder(folder); });
}

void AssetManager::enqueueSound(std::filesystem::path file, std::string name) {
    _queue.emplace_back(
        [this, file = std::move(file), name = std::move(name)] { _sounds[name] = audio::Sound::open(file); });
}

void AssetManager::loadQueue(std::function<void(double progress)> onProgress) {
    scheduler().delayCall(_loading, 0, [this, onProgress = std::move(onProgress)] {
        // Emptied first, so jobs queued by onProgress wait for the next loadQueue(). An empty
        // queue skips the loop and reports just 1; four jobs report 0, 0.25, 0.5, 0.75 and 1.
        const auto queue = std::exchange(_queue, {});
        for (std::size_t done = 0; done < queue.size(); ++done) {
            onProgress(static_cast<double>(done) / static_cast<double>(queue.size()));
            queue[done]();
        }
        onProgress(1);
    });
}

void AssetManager::loadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Directory order is unspecified; the set makes the load order repeatable.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".xml")
            files.insert(entry.path());
    if (error)
        throw base::InputError(fmt::format("cannot read {}: {}", folder.string(), error.message()));

    for (const std::filesystem::path& file : files) {
        std::string text = base::readFile(file);
        if (!isAtlas(text)) {
            // A later file with the same stem replaces the earlier text, also for holders of a
            // pointer from getXml().
            _documents[file.stem().string()] = {file.string(), std::move(text)};
            continue;
        }
        const auto page = addFile(file);
        if (const auto& onPageLoaded = Display::current().onPageLoaded)
            onPageLoaded(page);
    }
}

const XmlDocument* AssetManager::getXml(std::string_view name) const {
    const auto found = _documents.find(name);
    return found == _documents.end() ? nullptr : &found->second;
}

std::shared_ptr<audio::Sound> AssetManager::getSound(std::string_view name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : found->second;
}

} // namespace display
