#pragma once

#include "platform/audio/output/Stream.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace audio {

/// An OpenAL device and the streams on it; a process has one at a time. The speakers are fed by a thread of their
/// own, so sound outlasts any stall of the application. A loopback is fed by render().
class Device {
public:
    class Context;

    /// Both give null when there is no such device.
    static std::unique_ptr<Device> openSpeakers();
    static std::unique_ptr<Device> openLoopback(int rate);

    explicit Device(std::unique_ptr<Context> context);
    ~Device();

    /// A channel that is let go of plays to its end. It must not outlive the device.
    std::shared_ptr<Channel> play(Channel::Cue cue, double gain);

    std::vector<float> render(int frames);

private:
    void wake();
    void feed();
    /// True while anything sounds.
    bool service(Stream::Time now);

    std::unique_ptr<Context> _context;
    std::list<Stream> _streams;
    Stream::Time _rendered{};

    std::mutex _mutex;
    std::condition_variable _wakeUp;
    std::vector<std::shared_ptr<Channel>> _arrivals;
    bool _woken = false;
    bool _closing = false;

    std::thread _feeder;
};

} // namespace audio
