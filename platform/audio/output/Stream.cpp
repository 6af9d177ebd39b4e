#include "platform/audio/output/Stream.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace audio {

namespace {

/// OpenAL smooths a change of gain but cuts a source that stops, which clicks. So a source is first turned down, and
/// stops once the mixer has had time to notice.
constexpr std::chrono::milliseconds HUSH_TIME(50);

} // namespace

Stream::Stream(std::shared_ptr<const Channel> channel) : _channel(std::move(channel)), _decoder(_channel->cue().path) {
    alGetError();
    alGenSources(1, &_source);
    if (alGetError() != AL_NO_ERROR) {
        // Hundreds of sounds are playing already; nobody will miss this one.
        _phase = Phase::Finished;
        return;
    }
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(BUFFERS, _buffers.data());
    _decoder.seek(_channel->cue().from);
    for (const unsigned buffer : _buffers)
        queue(buffer);
}

Stream::~Stream() {
    if (!alIsSource(_source))
        return;
    alDeleteSources(1, &_source);
    alDeleteBuffers(BUFFERS, _buffers.data());
}

void Stream::service(Time now) {
    if (isFinished())
        return;
    if (const Channel::State state = _channel->state(); state == Channel::State::Playing)
        play();
    else
        hush(now, state);
}

void Stream::play() {
    _hushedAt.reset();
    alSourcef(_source, AL_GAIN, _channel->gain());

    // Asked first: a source that ran dry while it was being refilled would start over with buffers already heard.
    const bool running = property(AL_SOURCE_STATE) == AL_PLAYING;
    for (int spent = property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        queue(buffer);
    }
    _phase = property(AL_BUFFERS_QUEUED) > 0 ? Phase::Sounding : Phase::Finished;
    if (isSounding() && !running)
        alSourcePlay(_source);
}

void Stream::hush(Time now, Channel::State state) {
    if (!_hushedAt) {
        _hushedAt = now;
        alSourcef(_source, AL_GAIN, 0);
    }
    if (now - *_hushedAt < HUSH_TIME)
        return;
    alSourcePause(_source);
    _phase = state == Channel::State::Paused ? Phase::Held : Phase::Finished;
}

void Stream::queue(unsigned buffer) {
    std::array<float, BUFFER_FRAMES * Decoder::CHANNELS> storage;
    const std::span<float> samples = _decoder.read(storage, _channel->cue().loops);
    if (samples.empty())
        return;
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 _decoder.rate());
    alSourceQueueBuffers(_source, 1, &buffer);
}

int Stream::property(int name) const {
    int value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

} // namespace audio
