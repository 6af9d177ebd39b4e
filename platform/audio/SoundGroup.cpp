/*
 * Keeps an instance for each playing, pairing a Playback, which tells by the clock how far and how
 * loud the sound is, with the channel that carries this to the device. Changes to playbacks,
 * volume or muting are followed by update(), which tells the channels and then drops the instances
 * that are over. Queries read only the playbacks, so they need no channel.
 */
#include "platform/audio/SoundGroup.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/output/Channel.h"

#include <algorithm>

namespace audio {

void SoundGroup::add(std::string_view key, std::shared_ptr<Sound> sound) {
    if (sound)
        _sounds.insert_or_assign(std::string(key), std::move(sound));
}

void SoundGroup::playEffect(std::string_view key, double volume) {
    if (const auto found = _sounds.find(key); found != _sounds.end())
        start(found->first, *found->second, Playback::once(found->second->length(), volume));
}

void SoundGroup::loop(std::string_view key, double volume, double from) {
    // A fade to 0 that takes no time counts as faded out at once, so the update() within fade()
    // stops and erases the old playings before the new one is added.
    fade(key, 0, 0, AtZero::Stop);
    if (const auto found = _sounds.find(key); found != _sounds.end())
        start(found->first, *found->second, Playback::looped(found->second->length(), volume, from));
}

void SoundGroup::start(std::string_view key, const Sound& sound, const Playback& playback) {
    // The gain goes along with the start, so a sound in a muted group begins at 0 rather than
    // being heard until the next update().
    _instances.push_back({key, playback, _mixer.start(key, sound, playback, gainOf(playback))});
}

void SoundGroup::fade(std::string_view key, double volume, double duration, AtZero atZero) {
    for (Instance& instance : _instances) {
        // Playings that are over are left alone: a new fade would overwrite the one that marks
        // them as faded out and bring them back.
        if (instance.key == key && !instance.playback.isOver())
            instance.playback.fade(volume, duration, atZero);
    }
    update();
}

void SoundGroup::fadeAll(double volume, double duration, AtZero atZero) {
    for (Instance& instance : _instances) {
        if (!instance.playback.isOver())
            instance.playback.fade(volume, duration, atZero);
    }
    update();
}

void SoundGroup::stopAll() {
    fadeAll(0, 0, AtZero::Stop);
}

void SoundGroup::pauseAll() {
    for (Instance& instance : _instances)
        instance.playback.pause();
    update();
}

void SoundGroup::resumeAll() {
    for (Instance& instance : _instances)
        instance.playback.resume();
    update();
}

const Playback* SoundGroup::newest(std::string_view key) const {
    // Instances are appended as they start, so searching from the back meets the newest first. The
    // pointer returned holds only until _instances changes.
    const auto found = std::find_if(_instances.rbegin(), _instances.rend(), [key](const Instance& instance) {
        return instance.key == key && !instance.playback.isOver();
    });
    return found == _instances.rend() ? nullptr : &found->playback;
}

bool SoundGroup::isPlaying(std::string_view key) const {
    const Playback* playback = newest(key);
    return playback && !playback->isPaused();
}

double SoundGroup::position(std::string_view key) const {
    const Playback* playback = newest(key);
    return playback ? playback->position() : 0;
}

double SoundGroup::volumeOf(std::string_view key) const {
    const Playback* playback = newest(key);
    return playback ? playback->volume() : 0;
}

void SoundGroup::setMuted(bool muted) {
    _muted = muted;
    update();
}

void SoundGroup::setVolume(double volume) {
    _volume = volume;
    update();
}

double SoundGroup::gainOf(const Playback& playback) const {
    return _muted ? 0 : std::clamp(_volume * playback.volume(), 0.0, 1.0);
}

void SoundGroup::update() {
    for (const auto& [key, playback, channel] : _instances) {
        if (!channel)
            continue;
        // The device runs a little behind the clock, so a sound that has played out is left to end by itself.
        if (playback.hasFadedOut())
            channel->stop();
        else if (!playback.hasPlayedOut())
            channel->set(gainOf(playback), playback.isPaused());
    }
    // This comes after the loop, because a channel can no longer be told to stop once its instance
    // is gone.
    std::erase_if(_instances, [](const Instance& instance) { return instance.playback.isOver(); });
}

} // namespace audio
