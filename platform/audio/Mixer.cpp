/*
 * Opens the chosen output, hands out named groups and passes on to the device whatever they start.
 * With no device, start() gives back a null channel, and the groups carry on by the clock alone.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/output/Device.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cassert>

namespace audio {

Mixer::Mixer(Output output) {
    if (output == Output::Silent)
        return;
    _device = output == Output::Device ? Device::openSpeakers() : Device::openLoopback(LOOPBACK_RATE);
    if (!_device)
        base::warn("No audio device was found: playing without sound.");
}

Mixer::~Mixer() = default;

SoundGroup& Mixer::group(std::string_view name) {
    if (const auto found = _groups.find(name); found != _groups.end())
        return found->second;
    // A group can be neither copied nor moved, so it is built in place inside the map.
    return _groups.try_emplace(std::string(name), *this).first->second;
}

void Mixer::update() {
    for (auto& [name, group] : _groups)
        group.update();
}

bool Mixer::isActive() const {
    return std::ranges::any_of(_groups, [](const auto& named) {
        return std::ranges::any_of(named.second._instances,
                                   [](const auto& instance) { return !instance.playback.isPaused(); });
    });
}

std::vector<float> Mixer::render(int frames) {
    assert(_device && "a silent mixer has no mix");
    return _device->render(frames);
}

std::shared_ptr<Channel> Mixer::start(std::string_view key, const Sound& sound, const Playback& playback, double gain) {
    // The listener comes before the device check, so that starts are reported even when nothing
    // can be heard.
    if (_startListener)
        _startListener(key);
    if (!_device)
        return nullptr;
    // position() has already wrapped a loop's offset: 2500 ms into a 1000 ms sound starts the file
    // at 500.
    return _device->play({.path = sound.path(), .from = playback.position(), .loops = playback.loops()}, gain);
}

} // namespace audio
