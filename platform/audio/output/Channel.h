#pragma once

#include <atomic>
#include <filesystem>
#include <functional>

namespace audio {

/// What the application wants of one playing sound. Its thread writes, the device's thread reads, and neither waits
/// for the other.
class Channel {
public:
    struct Cue {
        std::filesystem::path path;
        /// In milliseconds.
        double from = 0;
        bool loops = false;
    };
    enum class State { Playing, Paused, Stopped };

    /// `wake` rouses the device, which rests while all its channels are paused.
    Channel(Cue cue, double gain, std::function<void()> wake)
        : _cue(std::move(cue)), _gain(static_cast<float>(gain)), _wake(std::move(wake)) {}

    void set(double gain, bool paused) {
        _gain = static_cast<float>(gain);
        enter(paused ? State::Paused : State::Playing);
    }
    void stop() { enter(State::Stopped); }

    const Cue& cue() const { return _cue; }
    float gain() const { return _gain; }
    State state() const { return _state; }

private:
    void enter(State state) {
        if (_state.exchange(state) != state)
            _wake();
    }

    const Cue _cue;
    std::atomic<float> _gain;
    std::atomic<State> _state = State::Playing;
    std::function<void()> _wake;
};

} // namespace audio
