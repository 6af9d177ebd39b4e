#pragma once

#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"

#include <gtest/gtest.h>
#include <sndfile.hh>
#include <unistd.h>

namespace audio {

/// A mixer on a hand-driven clock, with a group and a folder for sound files.
class AudioTest : public testing::Test {
protected:
    static constexpr int RATE = Mixer::LOOPBACK_RATE;

    explicit AudioTest(Output output) : mixer(output) { std::filesystem::create_directories(folder); }
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    static int framesIn(int millis) { return millis * RATE / 1000; }

    /// Adds a mono sound to the group; `sampleAt` is given the time in seconds.
    void add(const std::string& key, int millis, const std::function<double(double)>& sampleAt) {
        std::vector<double> samples(framesIn(millis));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = sampleAt(static_cast<double>(i) / RATE);
        const auto path = folder / (key + ".wav");
        SndfileHandle(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, RATE)
            .write(samples.data(), std::ssize(samples));
        group.add(key, Sound::open(path));
    }
    void addLevel(const std::string& key, int millis, double level) {
        add(key, millis, [level](double) { return level; });
    }

    void wait(int millis) {
        clock.advanceMicros(millis * 1000);
        mixer.update();
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("perkwell-audio-" + std::to_string(getpid()));
    base::Clock clock;
    Mixer mixer;
    SoundGroup& group = mixer.group("group");
};

} // namespace audio
