#pragma once

#include <filesystem>
#include <memory>

namespace audio {

/// A mono or stereo sound file. It holds no samples: each playing decodes the file as it goes, on another thread.
class Sound {
public:
    /// Reads only the file's header. Throws base::InputError when the file is missing or is not a sound.
    static std::shared_ptr<Sound> open(const std::filesystem::path& path);

    explicit Sound(std::filesystem::path path);

    const std::filesystem::path& path() const { return _path; }
    /// In milliseconds; never 0.
    double length() const { return _length; }

private:
    std::filesystem::path _path;
    double _length;
};

} // namespace audio
