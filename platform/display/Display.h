#pragma once

#include "platform/base/Current.h"
#include "platform/display/Painter.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchRouter.h"

namespace display {

/// The stage with its time and its input. A host makes one, feeds it and draws its list; no renderer is needed.
class Display : public base::Current<Display> {
public:
    static constexpr int FRAMES_PER_SECOND = 30;

    /// `screen` is the size in pixels that the application starts with, and the stage's size until it sets another.
    explicit Display(Size screen);
    ~Display();

    Stage& stage() { return *_stage; }
    Scheduler& scheduler() { return _scheduler; }
    Size screenSize() const { return _screen; }
    /// How many pixels a point covers now, across and down; the stage is stretched over the screen.
    Point pixelsPerPoint() const;

    /// The application's own tree, at the bottom of the stage. None until it is set.
    Sprite* root() const { return _root.get(); }
    void setRoot(std::shared_ptr<Sprite> root);
    /// Above the root, in stage points: the place of a splash or a video.
    Sprite& nativeLayer() { return *_nativeLayer; }

    /// Calls back once, before the scene is next drawn or touched. What the callback asks for in turn runs then too.
    void beforeDraw(const base::Owner& owner, std::function<void()> callback);
    /// Runs those callbacks now.
    void settle();

    // The host's side.

    /// Moves the clock on and runs the tweens and frames that fall into that time, in steps of at most one frame.
    /// Of a long stall only the end is run.
    void advance(std::int64_t micros);
    /// True when nothing will change until there is input.
    bool isResting() const;
    bool hasTweens() const { return !_scheduler.isIdle(); }
    std::int64_t microsToNextFrame() const;

    /// Positions are in stage points.
    void touch(int id, TouchPhase phase, Point position);
    void wheel(Point position, double notches);
    void pressKey(KeyPress key);
    void typeText(std::string text);
    TouchRouter& touches() { return _touches; }

    /// The size in pixels at which the stage is shown.
    void setViewportSize(Size viewport);
    /// Builds the draw list; false when it is the same picture as last time.
    bool updateDrawList();
    const DrawList& drawList() const { return _drawList; }
    /// How many pictures have differed from the one before.
    std::int64_t picturesDrawn() const { return _picturesDrawn; }

    /// Set by a host with a renderer; it hears of each page that will be drawn sooner or later.
    std::function<void(const std::shared_ptr<TexturePage>&)> onPageLoaded;

private:
    friend class DisplayObject;

    struct FrameTaker {
        DisplayObject* object;
        base::Lifetime alive;
    };

    void sendFramesTo(DisplayObject& object);
    void runFrame();

    Size _screen;
    Size _viewport;
    Scheduler _scheduler;
    std::shared_ptr<Stage> _stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> _root;
    std::shared_ptr<Sprite> _nativeLayer;
    TouchRouter _touches{*_stage};

    std::vector<FrameTaker> _frameTakers;
    /// Microseconds into the frame, times FRAMES_PER_SECOND, which keeps it whole.
    std::int64_t _framePhase = 0;
    std::vector<std::function<void()>> _beforeDraw;

    Painter _painter;
    DrawList _drawList;
    DrawList _nextDrawList;
    std::int64_t _picturesDrawn = 0;
};

} // namespace display
