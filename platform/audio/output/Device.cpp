/*
 * Runs the streams of an OpenAL device, from a feeder thread for the speakers or from render() for
 * a loopback. play() only queues a channel under the mutex; service() later turns it into a
 * stream, refills all streams and drops the finished ones. The streams are touched by the
 * servicing side alone, so the mutex guards just the arrivals and the two flags. wake() cuts the
 * feeder's waits short when there is something new to do.
 */
#include "platform/audio/output/Device.h"

#include "platform/audio/output/QuietStandardError.h"
#include "platform/base/Files.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <utility>

namespace audio {

namespace {

/// How often streams are refilled and their gains follow the fades.
constexpr std::chrono::milliseconds FEED_INTERVAL(20);
/// How long the device mixes silence before it rests, so that it does not start and stop between two effects.
constexpr std::chrono::seconds LINGER(1);
constexpr int RENDER_STEP_FRAMES = 512;

} // namespace

/// Owns an open device and its one context.
class Device::Context {
public:
    static std::unique_ptr<Device> makeDevice(ALCdevice* device, const ALCint* attributes) {
        if (!device)
            return nullptr;
        auto context = std::make_unique<Context>(device, attributes);
        // If no context could be made, the Context object still owns the device and closes it on
        // return.
        return context->_context ? std::make_unique<Device>(std::move(context)) : nullptr;
    }

    Context(ALCdevice* device, const ALCint* attributes)
        : _device(device), _context(alcCreateContext(device, attributes)) {
        alcMakeContextCurrent(_context);
    }
    ~Context() {
        // The order matters to OpenAL: a context is released before it is destroyed, and destroyed
        // before its device is closed.
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        alcCloseDevice(_device);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ALCdevice* device() const { return _device; }

    int rate() const {
        ALCint rate = 0;
        alcGetIntegerv(_device, ALC_FREQUENCY, 1, &rate);
        return rate;
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

std::unique_ptr<Device> Device::openSpeakers() {
    const QuietStandardError quiet;
    auto device = Context::makeDevice(alcOpenDevice(nullptr), nullptr);
    // The thread starts only once the Device is complete, and the pointer it gets stays good
    // because the object never moves.
    if (device)
        device->_feeder = std::thread(&Device::feed, device.get());
    return device;
}

std::unique_ptr<Device> Device::openLoopback(int rate) {
    // Pairs of name and value, ended by a 0. Stereo floats are what render() provides room for.
    const auto attributes = std::to_array<ALCint>(
        {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0});
    return Context::makeDevice(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

Device::Device(std::unique_ptr<Context> context) : _context(std::move(context)) {}

Device::~Device() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    // wake() locks the mutex itself, so the block above must have released it. Once the thread has
    // been joined, the members go in reverse order: the streams before the context that their
    // sources belong to.
    wake();
    if (_feeder.joinable())
        _feeder.join();
}

std::shared_ptr<Channel> Device::play(Channel::Cue cue, double gain) {
    auto channel = std::make_shared<Channel>(std::move(cue), gain, [this] { wake(); });
    {
        const std::lock_guard lock(_mutex);
        _arrivals.push_back(channel);
    }
    wake();
    return channel;
}

std::vector<float> Device::render(int frames) {
    std::vector<float> samples(frames * Decoder::CHANNELS);
    // The streams are serviced before each step, so their buffers are topped up during a long
    // render: 1200 frames are made as 512, 512 and 176.
    for (int done = 0; done < frames; done += RENDER_STEP_FRAMES) {
        const int step = std::min(RENDER_STEP_FRAMES, frames - done);
        service(_rendered);
        alcRenderSamplesSOFT(_context->device(), &samples[done * Decoder::CHANNELS], step);
        // Time is counted in frames made, not by a wall clock, so the wait before a source is
        // stopped does not depend on how fast render() is called.
        _rendered += Stream::Time(static_cast<double>(step) / _context->rate());
    }
    return samples;
}

void Device::wake() {
    const std::lock_guard lock(_mutex);
    _woken = true;
    _wakeUp.notify_one();
}

void Device::feed() {
    const auto isWoken = [this] { return _woken; };
    std::unique_lock lock(_mutex);
    while (!_closing) {
        // Cleared before service() and under the lock, so a wake that comes during the pass is
        // still seen by the wait below.
        _woken = false;
        lock.unlock();
        const bool sounding = service(std::chrono::steady_clock::now().time_since_epoch());
        lock.lock();
        // While anything sounds, the next pass comes after 20 ms at most. With nothing sounding,
        // only a full second without a wake leads on to the rest below.
        if (_wakeUp.wait_for(lock, sounding ? FEED_INTERVAL : LINGER, isWoken) || sounding)
            continue;

        // Pausing and resuming wait for the sound server; the application must not wait with them.
        lock.unlock();
        alcDevicePauseSOFT(_context->device());
        lock.lock();
        // A wake that came while the device was being paused has already set the flag, so this
        // returns at once.
        _wakeUp.wait(lock, isWoken);
        lock.unlock();
        alcDeviceResumeSOFT(_context->device());
        lock.lock();
    }
}

bool Device::service(Stream::Time now) {
    std::unique_lock lock(_mutex);
    // Taking the whole list lets the files be opened with the mutex free, so play() does not wait
    // for the disk.
    const auto arrivals = std::exchange(_arrivals, {});
    lock.unlock();

    for (const auto& channel : arrivals) {
        try {
            _streams.emplace_back(channel);
        } catch (const base::InputError&) {
            // The file was sound at start-up and has gone since. That is no reason to end a game.
            continue;
        }
    }
    for (Stream& stream : _streams)
        stream.service(now);
    _streams.remove_if([](const Stream& stream) { return stream.isFinished(); });
    // A stream being turned down counts as sounding until its 50 ms are over, which keeps the
    // feeder at its short interval until the source is really paused.
    return std::any_of(_streams.begin(), _streams.end(), [](const Stream& stream) { return stream.isSounding(); });
}

} // namespace audio
