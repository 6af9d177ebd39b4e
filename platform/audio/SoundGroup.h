#pragma once

#include "platform/audio/Playback.h"
#include "platform/audio/Sound.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

class Channel;
class Mixer;

/// Sounds under keys, with a common volume and mute flag; get one from Mixer::group(). Volumes run from 0 to 1 and
/// times are in milliseconds of base::Clock. A key that was never added plays nothing.
class SoundGroup {
public:
    explicit SoundGroup(Mixer& mixer) : _mixer(mixer) {}
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    /// Replaces the sound that the key had. A null sound is ignored.
    void add(std::string_view key, std::shared_ptr<Sound> sound);

    /// Plays the sound once, on top of any earlier playing of it.
    void playEffect(std::string_view key, double volume = 1);
    /// Plays the sound round and round without a gap, in place of any earlier playing of it and that one's fade.
    void loop(std::string_view key, double volume = 1, double from = 0);

    /// Fades whatever of the key is playing or paused, in place of any fade under way.
    void fade(std::string_view key, double volume, double duration, AtZero atZero = AtZero::KeepPlaying);
    void fadeAll(double volume, double duration, AtZero atZero = AtZero::KeepPlaying);

    void stopAll();
    /// Sounds started afterwards play as usual.
    void pauseAll();
    void resumeAll();

    /// True also while it is muted or fading out; false while it is paused.
    bool isPlaying(std::string_view key) const;
    /// Of the key's newest playing, paused or not; 0 when there is none.
    double position(std::string_view key) const;
    /// Likewise; the group's own volume and mute flag are not counted in.
    double volumeOf(std::string_view key) const;

    /// A muted group plays on unheard.
    void setMuted(bool muted);
    bool isMuted() const { return _muted; }
    void setVolume(double volume);
    double volume() const { return _volume; }

private:
    friend class Mixer;

    struct Instance {
        /// Points into _sounds.
        std::string_view key;
        Playback playback;
        std::shared_ptr<Channel> channel;
    };

    void update();
    void start(std::string_view key, const Sound& sound, const Playback& playback);
    const Playback* newest(std::string_view key) const;
    double gainOf(const Playback& playback) const;

    Mixer& _mixer;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> _sounds;
    std::vector<Instance> _instances;
    bool _muted = false;
    double _volume = 1;
};

} // namespace audio
