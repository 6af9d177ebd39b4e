#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace audio {
namespace {

/// Plays a while through one of OpenAL's drivers and returns what was printed. OpenAL chooses once in a process.
std::string playThrough(const char* driver) {
    setenv("ALSOFT_DRIVERS", driver, 1);
    testing::internal::CaptureStderr();
    {
        const base::Clock clock;
        Mixer mixer(Output::Device);
        SoundGroup& group = mixer.group("group");
        group.add("coin", Sound::open(base::assetDirectory() / "embedded/sounds/coin_01.mp3"));
        for (int i = 0; i < 300; ++i) {
            group.pauseAll();
            group.loop("coin");
            group.playEffect("coin");
            group.resumeAll();
        }
        EXPECT_TRUE(group.isPlaying("coin"));
    }
    return testing::internal::GetCapturedStderr();
}

TEST(DeviceTest, WithoutADeviceThereIsOneLineAndTheGroupsWork) {
    EXPECT_THAT(playThrough("none"), testing::MatchesRegex("[^\n]*No audio device[^\n]*\n"));
}

TEST(DeviceTest, ClosesCleanlyInTheMiddleOfPlaying) {
    EXPECT_EQ(playThrough("null"), "");
}

} // namespace
} // namespace audio
