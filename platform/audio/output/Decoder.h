#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace audio {

/// Reads a sound file as stereo frames, whether it is mono or stereo.
class Decoder {
public:
    static constexpr std::size_t CHANNELS = 2;

    /// Throws base::InputError.
    explicit Decoder(const std::filesystem::path& path);
    ~Decoder();

    int rate() const;
    /// In milliseconds.
    double length() const;

    void seek(double millis);
    /// Fills `samples` as far as the file goes, or with `loops` on from its beginning. Returns the filled part.
    std::span<float> read(std::span<float> samples, bool loops);

private:
    struct File;

    std::size_t readToEnd(std::span<float> samples);

    std::unique_ptr<File> _file;
};

} // namespace audio
