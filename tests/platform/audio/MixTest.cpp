/*
 * Sounds of a constant level turn mixing into arithmetic: the sample heard is the sum of each
 * sound's level times its volume. Samples are rendered through OpenAL's loopback output, and the
 * fixture's clock is moved by the same amount, so fades and pauses run in step with what is heard.
 * Tests that look for gaps or clicks compare samples with their neighbours instead.
 */
#include "platform/base/Files.h"
#include "tests/platform/audio/AudioTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {
namespace {

constexpr double TOLERANCE = 0.002;

/// Listens to what OpenAL really mixes.
class MixTest : public AudioTest {
protected:
    MixTest() : AudioTest(Output::Loopback) {}

    /// The left channel of so much time, with the clock kept in step.
    std::vector<float> listen(int millis) {
        // Rendering and mixer.update() alternate every 10 ms, so a change made by the clock is
        // heard at most a step late. A time that is not a multiple of 10 is rounded up.
        constexpr int STEP = 10;
        std::vector<float> left;
        for (int time = 0; time < millis; time += STEP) {
            const std::vector<float> mix = mixer.render(framesIn(STEP));
            // Left and right samples alternate, so the even places are the left channel.
            for (std::size_t i = 0; i < mix.size(); i += 2)
                left.push_back(mix[i]);
            wait(STEP);
        }
        return left;
    }
    // Needs a time above zero, since there is no last sample otherwise.
    double levelAfter(int millis) { return listen(millis).back(); }

    // A click is a jump between neighbouring samples. Fewer than two samples give 0.
    static float largestStep(const std::vector<float>& samples) {
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }
};

TEST_F(MixTest, LoopsAndEffectsAddUpAtTheirVolumes) {
    addLevel("cafe", 300, 0.2);
    addLevel("bass", 300, 0.4);
    addLevel("effect", 200, 0.1);
    group.loop("cafe");
    group.loop("bass", 0.25);
    group.playEffect("effect");
    group.playEffect("effect");
    // 0.2 + 0.4 * 0.25 + 2 * 0.1 = 0.5 while both effects last. Later only the loops are left, at
    // 0.3, which the group's volume halves to 0.15.
    EXPECT_NEAR(levelAfter(190), 0.5, TOLERANCE);
    EXPECT_NEAR(levelAfter(2000), 0.3, TOLERANCE);
    group.setVolume(0.5);
    EXPECT_NEAR(levelAfter(50), 0.15, TOLERANCE);
    group.setMuted(true);
    EXPECT_NEAR(levelAfter(50), 0, TOLERANCE);
    group.setMuted(false);
    EXPECT_NEAR(levelAfter(50), 0.15, TOLERANCE);
}

TEST_F(MixTest, ALoopHasNoGapEvenWhileTheApplicationStalls) {
    add("tone", 250, [](double time) { return 0.5 * std::sin(2 * std::numbers::pi * 100 * time); });
    group.loop("tone");
    listen(100);
    // Three seconds in one call, with no mixer.update() between, must not run out of sound. The
    // 250 ms file holds 25 whole waves, so its seam fits exactly.
    const std::vector<float> mix = mixer.render(framesIn(3000));
    const std::size_t period = 2 * framesIn(10);
    for (std::size_t i = period; i < mix.size(); ++i)
        ASSERT_NEAR(mix[i], mix[i - period], TOLERANCE) << "sample " << i;
    // Silence repeats perfectly too, so the loudness is checked as well.
    EXPECT_NEAR(*std::max_element(mix.begin(), mix.end()), 0.5, TOLERANCE);
}

TEST_F(MixTest, ALoopStartsAtItsPositionAndResumesWhereItWasPaused) {
    add("ramp", 10'000, [](double time) { return time / 20; });
    group.loop("ramp", 1, 4000);
    // Five seconds into the ramp, 5 / 20 = 0.25. The pause adds nothing, so one more second gives
    // 6 / 20 = 0.3.
    EXPECT_NEAR(levelAfter(1000), 0.25, TOLERANCE);
    group.pauseAll();
    EXPECT_NEAR(levelAfter(3000), 0, TOLERANCE);
    group.resumeAll();
    EXPECT_NEAR(levelAfter(1000), 0.3, 0.005);
}

TEST_F(MixTest, FadingReplacingPausingAndStoppingDoNotClick) {
    addLevel("music", 300, 0.4);
    group.loop("music");
    // Starting from the last sample heard lets the joins between listenings be checked too.
    std::vector<float> heard{listen(100).back()};
    const auto expectLevelAfter = [&](int millis, double level) {
        const std::vector<float> more = listen(millis);
        heard.insert(heard.end(), more.begin(), more.end());
        EXPECT_NEAR(heard.back(), level, 0.01);
    };
    group.fade("music", 0, 1000, AtZero::Stop);
    expectLevelAfter(500, 0.2);
    group.loop("music", 0);
    group.fade("music", 1, 200);
    expectLevelAfter(300, 0.4);
    group.pauseAll();
    expectLevelAfter(200, 0);
    group.resumeAll();
    expectLevelAfter(200, 0.4);
    group.stopAll();
    expectLevelAfter(200, 0);
    // Cutting from 0.4 to silence within one sample would be twenty times this limit.
    EXPECT_LT(largestStep(heard), 0.02);
}

TEST_F(MixTest, FinishedSoundsGiveBackTheirSources) {
    addLevel("effect", 20, 0.2);
    // Each effect is over before the next begins. OpenAL has a limited number of sources, so
    // keeping those of finished effects would in time silence a later one.
    for (int i = 0; i < 400; ++i) {
        group.playEffect("effect");
        ASSERT_NEAR(levelAfter(10), 0.2, TOLERANCE) << "effect " << i;
        listen(30);
    }
}

TEST_F(MixTest, AFileThatHasGoneIsSilent) {
    addLevel("gone", 300, 0.2);
    // The file goes after it was opened and added, so the trouble first shows when it is played.
    std::filesystem::remove(folder / "gone.wav");
    group.loop("gone");
    EXPECT_NEAR(levelAfter(100), 0, TOLERANCE);
}

TEST_F(MixTest, TheShippedMusicIsWholeBarsAndSoundsAcrossItsSeam) {
    int pieces = 0;
    for (const auto& file : std::filesystem::directory_iterator(base::assetDirectory() / "sfx")) {
        SCOPED_TRACE(file.path());
        ++pieces;
        const auto sound = Sound::open(file.path());
        // Every piece has two beats to the second, so padding left by the encoder would show here.
        EXPECT_EQ(std::fmod(sound->length(), 1000), 0);
        group.add("music", sound);
        group.loop("music", 1, sound->length() - 200);
        // Playing starts 200 ms before the end, so the next 100 ms have the seam in their middle.
        // One sample near zero is an ordinary crossing, but two in a row count as a gap.
        listen(150);
        const std::vector<float> seam = listen(100);
        const auto bothSilent = [](float a, float b) { return std::abs(a) + std::abs(b) < 1e-6f; };
        EXPECT_EQ(std::adjacent_find(seam.begin(), seam.end(), bothSilent), seam.end());
    }
    // An empty folder would pass the loop without checking anything.
    EXPECT_EQ(pieces, 3);
}

} // namespace
} // namespace audio
