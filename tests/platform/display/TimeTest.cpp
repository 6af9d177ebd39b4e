/*
 * Checks what time does to easing curves, tweens, delayed calls, frame events and movie clips.
 * Tests move the time by hand, with wait() in milliseconds or advance() in microseconds. Callbacks
 * made by note() write to a diary, which takeDiary() empties for the next check.
 */
#include "platform/display/MovieClip.h"
#include "tests/platform/display/DisplayTest.h"

namespace display {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = DisplayTest;

TEST(Easing, TheCurvesAreContinuousAndHaveTheirShapes) {
    // Neighbouring samples may differ by at most 0.02, so a jump where two pieces of a curve meet
    // fails.
    for (const Easing easing :
         {Easing::Linear, Easing::EaseIn, Easing::EaseOut, Easing::EaseOutBounce, Easing::EaseInOutElastic})
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(easing, i / 1000.0), ease(easing, (i + 1) / 1000.0), 0.02) << i;
    // Both are cubic: 0.5 * 0.5 * 0.5 is 0.125, and easing out mirrors it to 1 - 0.125.
    EXPECT_DOUBLE_EQ(ease(Easing::EaseIn, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(ease(Easing::EaseOut, 0.5), 0.875);
    EXPECT_DOUBLE_EQ(ease(Easing::EaseOutBounce, 1.5 / 2.75), 0.75);
    EXPECT_LT(ease(Easing::EaseInOutElastic, 0.425), 0);
    EXPECT_GT(ease(Easing::EaseInOutElastic, 0.575), 1);
}

TEST_F(Time, ATweenStartsFromTheValueAfterItsDelayAndEndsExactly) {
    const auto quad = stage.add<Quad>(1, 1);
    scheduler().tween(*quad, 1).delay(0.5).animate(quad->x, 0.3).onComplete(note("done"));
    rig.wait(400);
    // This comes at 400 ms, within the delay of 500, so the tween must start from it. At 1000 ms
    // it is half way from 100.3 to 0.3, at 50.3.
    quad->x = 100.3;
    rig.wait(600);
    EXPECT_NEAR(quad->x, 50.3, 1e-9);
    rig.wait(500);
    EXPECT_EQ(quad->x, 0.3);
    EXPECT_THAT(takeDiary(), ElementsAre("done"));

    scheduler().tween(*quad, 1).animate(quad->x, 9).onComplete(note("done"));
    // Cancelling drops the completion call along with the change.
    scheduler().cancel(*quad);
    rig.wait(2000);
    EXPECT_EQ(quad->x, 0.3);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Time, FramesAndChainedCallsKeepTheirPaceOnAnyMonitor) {
    int frames = 0;
    int links = 0;
    stage.addEventListener(events::ENTER_FRAME, &stage, [&] { ++frames; });
    // Each call books the next from within itself, so lateness would add up. At 8 steps a second a
    // step lasts 125 ms, longer than a link of 100, and still ten seconds must hold 100 links.
    const std::function<void()> chain = [&] {
        scheduler().delayCall(stage, 0.1, [&] {
            ++links;
            chain();
        });
    };
    chain();
    for (const int rate : {8, 25, 50, 125, 1000}) {
        // Only the counters start anew; the chain runs on from one rate to the next.
        frames = links = 0;
        for (int i = 0; i < 10 * rate; ++i)
            rig.display.advance(1'000'000 / rate);
        EXPECT_EQ(frames, 300) << rate;
        EXPECT_EQ(links, 100) << rate;
    }
}

TEST_F(Time, AStallMovesTheClockButIsNotReplayed) {
    int frames = 0;
    stage.addEventListener(events::ENTER_FRAME, &stage, [&] { ++frames; });
    scheduler().delayCall(stage, 1, note("called"));
    rig.display.advance(60'000'000);
    EXPECT_EQ(base::now(), 60'000);
    // A full replay at 30 frames a second would give 1800.
    EXPECT_LT(frames, 10);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Time, FramesReachOnlyTheStage) {
    const auto quad = std::make_shared<Quad>(1, 1);
    quad->afterFrames(3, note("third"));
    rig.wait(1000);
    EXPECT_TRUE(rig.display.isResting());
    stage.addChild(quad);
    // At 30 frames a second 70 ms hold two frames, and the third is due at 100. The second spent
    // off the stage must not count.
    rig.wait(70);
    EXPECT_THAT(diary, IsEmpty());
    rig.wait(1000);
    EXPECT_THAT(diary, ElementsAre("third"));
}

TEST_F(Time, AFinishedClipStaysOnItsLastFrameAndPlaysAgainWhenRewound) {
    const auto clip = stage.add<MovieClip>(std::vector{plain(1, 1, WHITE, "first"), plain(1, 1, WHITE, "last")}, 10);
    clip->loop = false;
    clip->addEventListener(events::COMPLETE, &stage, note("complete"));
    clip->play();
    for (int round = 0; round < 2; ++round) {
        // Two frames at 10 a second last 200 ms, so the clip is one millisecond short of its end.
        rig.wait(199);
        EXPECT_THAT(diary, IsEmpty());
        rig.wait(1000);
        EXPECT_THAT(takeDiary(), ElementsAre("complete"));
        EXPECT_TRUE(rig.shows("last"));
        EXPECT_TRUE(rig.display.isResting());
        // Rewinding is enough to set the finished clip going; the second round does not call
        // play().
        clip->setCurrentFrame(0);
    }

    clip->loop = true;
    // 250 ms is one round of 200 and half of the first frame again. A looping clip sends no
    // COMPLETE when it starts over.
    rig.wait(250);
    EXPECT_TRUE(rig.shows("first"));
    EXPECT_THAT(diary, IsEmpty());
}

} // namespace
} // namespace display
