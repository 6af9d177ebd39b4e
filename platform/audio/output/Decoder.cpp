/*
 * Reads files through libsndfile and gives out interleaved stereo floats, converting between
 * milliseconds and frames by the file's own rate.
 */
#include "platform/audio/output/Decoder.h"

#include "platform/base/Files.h"

#include <sndfile.hh>

#include <cmath>

namespace audio {

struct Decoder::File : SndfileHandle {
    using SndfileHandle::SndfileHandle;
};

Decoder::Decoder(const std::filesystem::path& path) : _file(std::make_unique<File>(path.c_str())) {
    if (_file->rawHandle() && _file->frames() > 0 && _file->channels() <= static_cast<int>(CHANNELS))
        return;
    std::error_code ignored;
    // The error code keeps exists() from throwing, so that the caller gets an InputError whatever
    // the file system answers.
    const char* fault = std::filesystem::exists(path, ignored) ? "is not a mono or stereo sound" : "is missing";
    throw base::InputError(path.string() + " " + fault);
}

Decoder::~Decoder() = default;

int Decoder::rate() const {
    return _file->samplerate();
}

double Decoder::length() const {
    return static_cast<double>(_file->frames()) * 1000 / rate();
}

void Decoder::seek(double millis) {
    // At 44100 frames a second, 500 ms becomes frame 22050.
    _file->seek(std::llround(millis * rate() / 1000), SEEK_SET);
}

std::span<float> Decoder::read(std::span<float> samples, bool loops) {
    std::size_t filled = readToEnd(samples);
    while (loops && filled < samples.size()) {
        seek(0);
        const std::size_t more = readToEnd(samples.subspan(filled));
        // Without this, a file that yields nothing even from its beginning would keep the loop
        // going forever.
        if (more == 0)
            break;
        filled += more;
    }
    return samples.first(filled);
}

std::size_t Decoder::readToEnd(std::span<float> samples) {
    const auto frames = static_cast<std::size_t>(_file->readf(samples.data(), std::ssize(samples) / CHANNELS));
    if (_file->channels() == 1) {
        // Mono samples lie packed at the front and are doubled in place. Working backwards
        // overwrites none that is still to be read: of three frames, the last goes to slots 4 and
        // 5, then the middle one to 2 and 3.
        for (std::size_t frame = frames; frame-- > 0;)
            samples[frame * CHANNELS] = samples[frame * CHANNELS + 1] = samples[frame];
    }
    return frames * CHANNELS;
}

} // namespace audio
