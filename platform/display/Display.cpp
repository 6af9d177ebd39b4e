/*
 * Drives the scene for a host: advance() moves clock, scheduler and frame events together, input
 * goes to the touch router or the focused object, and updateDrawList() paints the stage into a
 * list. Callbacks queued with beforeDraw() run in settle(), which comes after each time step,
 * before touches and wheel turns and before painting, so those work on a settled scene.
 */
#include "platform/display/Display.h"

#include "platform/base/Clock.h"
#include "platform/display/ReleaseScope.h"

#include <algorithm>

namespace display {
namespace {

constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;
/// A slow machine catches up this much; what lies further back is a stall.
constexpr std::int64_t LONGEST_CATCH_UP = MICROS_PER_SECOND / 4;

} // namespace

Scheduler& scheduler() {
    return Display::current().scheduler();
}

Display::Display(Size screen) : _screen(screen), _viewport(screen) {
    _stage->stageWidth = screen.width;
    _stage->stageHeight = screen.height;
    // Added first; setRoot() later inserts at index 0 and so slides beneath it.
    _nativeLayer = _stage->add<Sprite>();
}

Display::~Display() {
    _stage->removeChildren(true);
    _stage->dispose();
}

Point Display::pixelsPerPoint() const {
    return {static_cast<double>(_viewport.width) / _stage->stageWidth,
            static_cast<double>(_viewport.height) / _stage->stageHeight};
}

void Display::setRoot(std::shared_ptr<Sprite> root) {
    if (_root)
        _root->removeFromParent(true);
    _root = std::move(root);
    _stage->addChildAt(_root, 0);
}

void Display::beforeDraw(const base::Owner& owner, std::function<void()> callback) {
    _beforeDraw.emplace_back(owner.guard(std::move(callback)));
}

void Display::settle() {
    const ReleaseScope scope;
    // Each round takes the whole queue out first, because callbacks may queue more meanwhile. The
    // loop ends when a round adds nothing.
    while (!_beforeDraw.empty())
        for (const auto& callback : std::exchange(_beforeDraw, {}))
            callback();
}

void Display::advance(std::int64_t micros) {
    base::Clock& clock = base::Clock::current();
    // Of 1,000,000 microseconds, 750,000 go to the clock alone and the last 250,000 are run.
    std::int64_t left = std::min(micros, LONGEST_CATCH_UP);
    clock.advanceMicros(micros - left);

    while (left > 0) {
        const ReleaseScope scope;
        const std::int64_t step = std::min({left, microsToNextFrame(), MICROS_PER_SECOND / FRAMES_PER_SECOND});
        left -= step;
        clock.advanceMicros(step);
        _scheduler.advance(step);

        // Scaling by 30 avoids the fraction in 1,000,000 / 30. From phase 0, steps of 33333, 1,
        // 33333 and 33333 bring three frames in exactly 100,000 microseconds, with the phase back
        // at 0.
        _framePhase += step * FRAMES_PER_SECOND;
        if (_framePhase >= MICROS_PER_SECOND) {
            _framePhase -= MICROS_PER_SECOND;
            runFrame();
        }
        settle();
    }
}

std::int64_t Display::microsToNextFrame() const {
    // Rounds up, so that a step of this length reaches the frame and is at least 1: a phase of
    // 999,990 gives 39 / 30 = 1.
    return (MICROS_PER_SECOND - _framePhase + FRAMES_PER_SECOND - 1) / FRAMES_PER_SECOND;
}

bool Display::isResting() const {
    return _scheduler.isIdle() && _beforeDraw.empty() &&
           std::ranges::none_of(_frameTakers, [](const FrameTaker& taker) {
               return taker.alive && taker.object->hasEventListener(events::ENTER_FRAME) && taker.object->stage();
           });
}

void Display::sendFramesTo(DisplayObject& object) {
    // The address alone is not enough, since a new object may sit where a dead one was.
    if (std::ranges::none_of(_frameTakers,
                             [&](const FrameTaker& taker) { return taker.alive && taker.object == &object; }))
        _frameTakers.push_back({&object, object.presence()});
}

void Display::runFrame() {
    std::erase_if(_frameTakers, [](const FrameTaker& taker) {
        return !taker.alive || !taker.object->hasEventListener(events::ENTER_FRAME);
    });
    // Those that start listening during this frame get the next one.
    const std::size_t due = _frameTakers.size();
    // By index, because a listener may append to _frameTakers and move its storage. Liveness is
    // tested again, since an earlier listener may have destroyed the object.
    for (std::size_t i = 0; i < due; ++i)
        if (_frameTakers[i].alive && _frameTakers[i].object->stage())
            _frameTakers[i].object->dispatch(events::ENTER_FRAME);
}

void Display::touch(int id, TouchPhase phase, Point position) {
    settle();
    _touches.touch(id, phase, position);
}

void Display::wheel(Point position, double notches) {
    settle();
    _touches.wheel(position, notches);
}

void Display::pressKey(KeyPress key) {
    // Without a focused object the key is dropped.
    if (DisplayObject* focus = _stage->focus())
        focus->dispatchBubbling(events::KEY, key);
}

void Display::typeText(std::string text) {
    if (DisplayObject* focus = _stage->focus())
        focus->dispatchBubbling(events::TEXT, std::move(text));
}

void Display::setViewportSize(Size viewport) {
    // The new size is stored before the event, so listeners already get the new pixelsPerPoint().
    if (std::exchange(_viewport, viewport) != viewport)
        _stage->dispatch(events::RESIZE);
}

bool Display::updateDrawList() {
    settle();
    _painter.begin(_nextDrawList, pixelsPerPoint());
    _painter.paint(*_stage);
    if (_nextDrawList == _drawList)
        return false;
    // The former list becomes the buffer for the next painting.
    std::swap(_drawList, _nextDrawList);
    ++_picturesDrawn;
    return true;
}

} // namespace display
