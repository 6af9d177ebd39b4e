/*
 * With silent output only the bookkeeping is tested: what is playing, at which position and at
 * what volume. Time moves only by the hand-driven clock, so results are exact to the millisecond.
 */
#include "platform/base/Files.h"
#include "tests/platform/audio/AudioTest.h"

#include <gmock/gmock.h>

namespace audio {
namespace {

using namespace testing;

class SoundGroupTest : public AudioTest {
protected:
    SoundGroupTest() : AudioTest(Output::Silent) {
        addLevel("music", 3000, 0.1);
        addLevel("effect", 400, 0.1);
    }
};

TEST_F(SoundGroupTest, EachEffectIsAnnouncedAndLastsAsLongAsItsFile) {
    std::vector<std::string> started;
    mixer.setStartListener([&](std::string_view key) { started.emplace_back(key); });
    group.playEffect("effect");
    wait(300);
    // Asking for the same name again gives the same group. A key that a group does not hold is
    // passed over without an announcement, even if another group has it.
    mixer.group("group").playEffect("effect");
    group.playEffect("unknown");
    mixer.group("other").playEffect("effect");
    EXPECT_THAT(started, ElementsAre("effect", "effect"));
    // The second effect began at 300 ms and lasts 400, so it outlives the first and ends on the
    // very last millisecond waited.
    wait(399);
    EXPECT_TRUE(group.isPlaying("effect"));
    wait(1);
    EXPECT_FALSE(group.isPlaying("effect"));
}

TEST_F(SoundGroupTest, ALoopsPositionWrapsAndStandsStillWhilePaused) {
    group.loop("music", 1, 2500);
    wait(700);
    group.pauseAll();
    wait(5000);
    group.pauseAll();
    EXPECT_FALSE(group.isPlaying("music"));
    // 2500 + 700 = 3200, which wraps at the length of 3000 to 200. The five seconds paused and the
    // repeated pause change nothing.
    EXPECT_EQ(group.position("music"), 200);
    group.resumeAll();
    wait(100);
    EXPECT_TRUE(group.isPlaying("music"));
    EXPECT_EQ(group.position("music"), 300);
    group.stopAll();
    group.resumeAll();
    EXPECT_FALSE(group.isPlaying("music"));
    EXPECT_EQ(group.position("music"), 0);
}

TEST_F(SoundGroupTest, AFadeTakesOverFromTheOneBeforeAndStopsOnlyWhenAsked) {
    group.loop("music");
    group.fade("music", 0, 1000, AtZero::Stop);
    wait(500);
    group.fade("music", 0, 1000);
    wait(500);
    // The second fade starts from the 0.5 reached so far and is half done. It does not ask for a
    // stop, which also cancels the stop asked for by the first.
    EXPECT_DOUBLE_EQ(group.volumeOf("music"), 0.25);
    wait(500);
    EXPECT_TRUE(group.isPlaying("music"));
}

TEST_F(SoundGroupTest, LoopingAKeyThatIsFadingOutReplacesItAndItsFade) {
    group.loop("music");
    group.fade("music", 0, 1000, AtZero::Stop);
    wait(400);
    group.loop("music", 0, 50);
    group.fade("music", 1, 1000);
    // Long enough for the old fade to have ended, 600 ms in, and stopped the new loop had it
    // survived.
    wait(1000);
    EXPECT_EQ(group.volumeOf("music"), 1);
    EXPECT_EQ(group.position("music"), 1050);
}

TEST_F(SoundGroupTest, ASoundFadedOutDuringAPauseDoesNotComeBack) {
    group.loop("music");
    group.pauseAll();
    group.fadeAll(0, 500, AtZero::Stop);
    // Only the clock moves, without mixer.update(), so the calls that follow must notice for
    // themselves that the fade has ended.
    clock.advanceMicros(500'000);
    group.fade("music", 1, 100);
    group.resumeAll();
    EXPECT_FALSE(group.isPlaying("music"));
}

TEST_F(SoundGroupTest, AMissingOrBrokenFileIsNamedAndNothingElseIsPrinted) {
    base::writeFile(folder / "empty.mp3", "");
    base::writeFile(folder / "broken.mp3", "\xff\xfb\x90\x64" + std::string(5000, 'x'));
    // Captured around all three files, so that a line printed by a decoding library fails the test
    // too.
    internal::CaptureStderr();
    for (const char* name : {"missing.mp3", "empty.mp3", "broken.mp3"})
        EXPECT_THAT([&] { Sound::open(folder / name); }, ThrowsMessage<base::InputError>(HasSubstr(name)));
    EXPECT_EQ(internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace audio
