#pragma once

#include <optional>

namespace audio {

/// What becomes of a sound whose fade has brought it to volume 0.
enum class AtZero { KeepPlaying, Stop };

/// Where one playing of a sound has got to and how loud it is. Both are functions of base::Clock alone, so they are
/// the same with any output. Times are in milliseconds.
class Playback {
public:
    static Playback once(double length, double volume) { return {length, false, volume, 0}; }
    static Playback looped(double length, double volume, double from) { return {length, true, volume, from}; }

    bool loops() const { return _loops; }
    double position() const;
    double volume() const;

    bool isPaused() const { return _pausedAt.has_value(); }
    bool hasPlayedOut() const { return !_loops && played() >= _length; }
    bool hasFadedOut() const;
    bool isOver() const { return hasPlayedOut() || hasFadedOut(); }

    /// Starts from the present volume, in place of any other fade, and runs on during a pause.
    void fade(double volume, double duration, AtZero atZero);
    void pause();
    void resume();

private:
    struct Fade {
        double from = 0;
        double to = 0;
        double start = 0;
        double duration = 0;
        AtZero atZero = AtZero::KeepPlaying;
    };

    Playback(double length, bool loops, double volume, double from);

    double played() const;

    double _length;
    bool _loops;
    /// When position 0 was, had there been no pause.
    double _origin;
    std::optional<double> _pausedAt;
    Fade _fade;
};

} // namespace audio
