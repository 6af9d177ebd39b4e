#pragma once

#include "platform/display/Easing.h"
#include "platform/ui/core/Control.h"

#include <map>

namespace ui {

/// What a Navigator shows, at the navigator's size. Build in initialize(), lay out in draw().
class Screen : public Control {
public:
    /// The key under which the navigator last showed it.
    const std::string& screenID() const { return _screenID; }

private:
    friend class Navigator;
    std::string _screenID;
};

/// A screen's registration: either `instance`, which is kept, or `factory`, whose screens are disposed once replaced.
struct ScreenItem {
    std::shared_ptr<Screen> instance;
    std::function<std::shared_ptr<Screen>()> factory;
    /// The key to show when the active screen sends an event, by the event's type.
    std::map<std::string, std::string> events;
    /// Runs at each showing, before the screen comes onto the stage.
    std::function<void(Screen&)> prepare;
};

/// Shows one screen at a time. A new one slides in from the right, one that was passed on the way here from the left;
/// neither takes touches meanwhile. events::TRANSITION_COMPLETE follows each change, at once for the first screen.
/// The replaced screen has left the stage by then, but is not disposed before the listeners have run.
class Navigator : public Control {
public:
    double transitionSeconds = 0.25;
    display::Easing transitionEasing = display::Easing::EaseOut;

    void addScreen(std::string_view key, ScreenItem item);
    bool hasScreen(std::string_view key) const { return _items.contains(key); }

    /// The key becomes active at once; during a slide, when that has ended, and only the latest request counts.
    /// The active key does nothing but cancel such a request. An unknown key is ignored.
    void showScreen(std::string_view key);

    /// Null and empty before the first showing.
    const std::shared_ptr<Screen>& activeScreen() const { return _active; }
    std::string activeScreenID() const { return _active ? _active->screenID() : std::string(); }
    /// The key that is active once all slides have ended.
    std::string targetScreenID() const { return _waitingKey.empty() ? activeScreenID() : _waitingKey; }
    /// The screen that is sliding out, or null.
    const std::shared_ptr<Screen>& leavingScreen() const { return _leaving; }
    bool isSliding() const { return _leaving != nullptr; }

protected:
    Extent measure(double /*availableWidth*/) override { return {}; }
    void draw() override;

private:
    void slide(bool backwards);
    void finishTransition();

    std::map<std::string, ScreenItem, std::less<>> _items;
    std::shared_ptr<Screen> _active;
    std::shared_ptr<Screen> _leaving;
    std::string _waitingKey;
    /// The keys on the way to the active one, that included.
    std::vector<std::string> _path;
    /// Owns the listeners of the active screen's event map.
    base::Owner _showing;
};

} // namespace ui
