/*
 * Checks that events, timers and tweens cope with listeners and objects that vanish while they are
 * being called. Callbacks write into the fixture's diary, so each test can compare what ran with
 * what was due. The lifetime tests leave ownership to the stage or a single pointer and then let
 * go of it, after which nothing belonging to the object may run or stay pending.
 */
#include "tests/platform/display/DisplayTest.h"

// These say most under the sanitizers.
namespace display {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Listeners = DisplayTest;
using Lifetimes = DisplayTest;

struct Counter : Sprite {
    int count = 0;
    void hear() { ++count; }
};

/// Takes itself off the stage, which is its only owner, and then goes on using its fields.
struct Leaver : Quad {
    explicit Leaver(std::vector<std::string>& diaryToUse) : Quad(100, 100), diary(diaryToUse) {}
    void leave() {
        // This can drop the last owner while the method is still running. The line after it reads
        // two fields, so whoever made the call has to keep the object alive until it returns.
        removeFromParent(true);
        diary.push_back(farewell);
    }
    std::vector<std::string>& diary;
    std::string farewell = "a farewell too long for a small string";
};

TEST_F(Listeners, AMethodIsAddedOncePerOwner) {
    Counter first;
    Counter second;
    // The first counter is added twice but hears the first dispatch once. Removing it leaves the
    // same method of the second in place, hence 1 and 2.
    for (Counter* counter : {&first, &first, &second})
        stage.addEventListener("ping", counter, &Counter::hear);
    stage.dispatch("ping");
    stage.removeEventListener("ping", &first, &Counter::hear);
    stage.dispatch("ping");
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 2);
}

TEST_F(Listeners, ADispatchRunsThoseThatWereDueAndNoOthers) {
    stage.addEventListener("ping", &stage, [&] {
        // This also removes the "due" listener, which still runs because it was registered when
        // the dispatch began; "late" came after that and has to wait for another one.
        stage.removeEventListeners("ping");
        stage.addEventListener("ping", &stage, note("late"));
    });
    stage.addEventListener("ping", &stage, note("due"));
    stage.dispatch("ping");
    EXPECT_THAT(diary, ElementsAre("due"));
}

TEST_F(Listeners, AOneShotRunsOnceEvenWhenTheEventIsSentFromWithin) {
    // A one-shot has to be taken off before it is called, or this one would recurse without end.
    // The inner dispatch uses up "once", and the outer one must then pass over it.
    stage.addEventListenerOnce("ping", &stage, [&] { stage.dispatch("ping"); });
    stage.addEventListenerOnce("ping", &stage, note("once"));
    stage.dispatch("ping");
    EXPECT_THAT(diary, ElementsAre("once"));
    EXPECT_FALSE(stage.hasEventListener("ping"));
}

TEST_F(Listeners, AnEventBubblesWithItsDataAlongThePathThatItStartedOn) {
    Sprite* screen = stage.add<Sprite>().get();
    Quad* button = screen->add<Quad>(1, 1).get();
    // The screen leaves the stage while the event is on its way up. The stage hears it all the
    // same, since the path was fixed at the start.
    button->addEventListener("level", &stage, [&] { screen->removeFromParent(); });
    stage.addEventListener("level", &stage, [&](Event& event) {
        EXPECT_EQ(event.target, button);
        // Asking for the wrong type gives null, not a misread value.
        EXPECT_EQ(event.dataAs<std::string>(), nullptr);
        diary.push_back(std::to_string(*event.dataAs<int>()));
    });
    button->dispatchBubbling("level", 7);
    EXPECT_THAT(diary, ElementsAre("7"));
}

TEST_F(Lifetimes, AnObjectMayRemoveItselfInAnyCallback) {
    const std::vector<std::function<void(Leaver*)>> ways{
        [&](Leaver* it) { stage.addEventListener("ping", it, &Leaver::leave); },
        [](Leaver* it) { it->addEventListener(events::ENTER_FRAME, it, &Leaver::leave); },
        [](Leaver* it) { it->addEventListener(events::TOUCH, it, &Leaver::leave); },
        [](Leaver* it) { it->afterFrames(2, [it] { it->leave(); }); },
        [](Leaver* it) { scheduler().delayCall(*it, 0.1, [it] { it->leave(); }); },
        [](Leaver* it) { scheduler().tween(*it, 0.1).animate(it->x, 5).onUpdate([it] { it->leave(); }); },
        [](Leaver* it) { scheduler().tween(*it, 0.01).repeatForever([it] { it->leave(); }); },
        [&](Leaver* it) { rig.display.beforeDraw(*it, [it] { it->leave(); }); },
    };
    for (const auto& arrange : ways) {
        // Only a weak pointer is kept, so the test does not prolong the life it is checking.
        const std::weak_ptr<Leaver> leaver = stage.add<Leaver>(diary);
        arrange(leaver.lock().get());
        // Each way needs its own trigger: the ping, a tap inside the 100 by 100 quad, or half a
        // second of frames. All three are sent every time, and a single diary entry shows that the
        // repeating ways stopped after the first call.
        stage.dispatch("ping");
        rig.tap(Point{50, 50});
        rig.wait(500);
        EXPECT_EQ(takeDiary().size(), 1U);
        EXPECT_TRUE(leaver.expired());
        EXPECT_TRUE(rig.display.isResting());
    }
}

TEST_F(Lifetimes, WhatAnObjectOwnsEndsWhenItIsDisposedOrDestroyed) {
    for (const bool destroy : {false, true}) {
        auto screen = stage.add<Sprite>();
        Quad* child = screen->add<Quad>(100, 100).get();
        stage.addEventListener("ping", child, note("listener"));
        child->afterFrames(1, note("frame"));
        scheduler().tween(*child, 0.1).animate(child->x, 5).onComplete(note("tween"));
        const auto callback = child->guard(note("callback"));
        stage.setFocus(child);

        // Without destroy the object is disposed while screen still holds it; with destroy it is
        // left undisposed and its last owner is dropped just below.
        screen->removeFromParent(!destroy);
        if (destroy)
            screen.reset();
        stage.dispatch("ping");
        // The guarded callback outlives the child and is called by hand; it has to do nothing by
        // then.
        callback();
        rig.type("a");
        rig.wait(500);
        EXPECT_THAT(diary, IsEmpty());
        EXPECT_EQ(stage.focus(), nullptr);
    }
}

} // namespace
} // namespace display
