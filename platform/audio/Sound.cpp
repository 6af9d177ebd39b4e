/*
 * Measures a file's length by opening a decoder on it for a moment.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/output/Decoder.h"
#include "platform/audio/output/QuietStandardError.h"

namespace audio {

namespace {

double lengthOf(const std::filesystem::path& path) {
    const QuietStandardError quiet;
    return Decoder(path).length();
}

} // namespace

std::shared_ptr<Sound> Sound::open(const std::filesystem::path& path) {
    return std::make_shared<Sound>(path);
}

// _path is declared before _length, so it is already filled when lengthOf() reads it.
Sound::Sound(std::filesystem::path path) : _path(std::move(path)), _length(lengthOf(_path)) {}

} // namespace audio
