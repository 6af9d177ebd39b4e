#pragma once

#include "platform/audio/SoundGroup.h"
#include "platform/base/Current.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

class Device;

enum class Output {
    /// The system's audio device. Where there is none, one warning and silence.
    Device,
    /// Nothing is decoded or heard; the groups behave as ever.
    Silent,
    /// The mix is made on demand, by Mixer::render().
    Loopback,
};

/// All sound of the application, in named groups. The host makes it after the base::Clock.
class Mixer : public base::Current<Mixer> {
public:
    using StartListener = std::function<void(std::string_view key)>;

    /// Frames a second of render().
    static constexpr int LOOPBACK_RATE = 44100;

    explicit Mixer(Output output);
    ~Mixer();

    /// Made on first use; lives as long as the mixer.
    SoundGroup& group(std::string_view name);

    /// Passes the fades on to the output and forgets finished sounds. The host calls it on every pass of its loop.
    void update();
    /// Whether anything is playing. If not, update() can wait.
    bool isActive() const;

    /// Hears the key of every effect and loop that starts, also in a muted group.
    void setStartListener(StartListener listener) { _startListener = std::move(listener); }

    /// The next frames of the mix, left and right by turns. Only for Output::Loopback.
    std::vector<float> render(int frames);

private:
    friend class SoundGroup;

    /// The channel is null when the output is silent.
    std::shared_ptr<Channel> start(std::string_view key, const Sound& sound, const Playback& playback, double gain);

    std::unique_ptr<Device> _device;
    std::map<std::string, SoundGroup, std::less<>> _groups;
    StartListener _startListener;
};

} // namespace audio
