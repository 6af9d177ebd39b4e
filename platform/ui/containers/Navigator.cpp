/*
 * Changes screens in three steps: showScreen() makes the new screen active and the old one
 * leaving, slide() moves both, and finishTransition() removes the old one and starts a waiting
 * request. A set _leaving marks a slide in progress, during which showScreen() only notes the key.
 */
#include "platform/ui/containers/Navigator.h"

#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"

#include <utility>

namespace ui {

void Navigator::addScreen(std::string_view key, ScreenItem item) {
    _items.insert_or_assign(std::string(key), std::move(item));
}

void Navigator::showScreen(std::string_view key) {
    const auto found = _items.find(key);
    if (found == _items.end())
        return;
    // The map's own key, because `key` may view text held by a listener that dropOwned() lets go
    // below.
    const std::string& id = found->first;
    const bool isActive = id == activeScreenID();
    _waitingKey = isSliding() && !isActive ? id : std::string();
    if (isSliding() || isActive)
        return;

    const ScreenItem& item = found->second;
    _leaving = std::exchange(_active, item.instance ? item.instance : item.factory());
    _active->_screenID = id;
    _showing.dropOwned();
    for (const auto& route : item.events)
        _active->addEventListener(route.first, &_showing, [this, target = route.second] { showScreen(target); });
    if (item.prepare)
        item.prepare(*_active);
    _active->x = 0;
    _active->setSize(width(), height());
    addChild(_active)->ensureInitialized();

    // With a path of A, B, C, showing A cuts the path back to A and slides backwards; showing D
    // finds nothing to erase and appends.
    const auto passed = std::ranges::find(_path, id);
    const bool backwards = passed != _path.end();
    _path.erase(passed, _path.end());
    _path.push_back(id);
    if (_leaving)
        slide(backwards);
    else
        finishTransition();
}

void Navigator::slide(bool backwards) {
    if (stage() && stage()->focus() && _leaving->contains(*stage()->focus()))
        stage()->setFocus(nullptr);
    _active->touchable = _leaving->touchable = false;
    _active->x = backwards ? -width() : width();
    // At a width of 320, a forward slide takes the new screen from 320 to 0 and the old one from 0
    // to -320.
    display::scheduler()
        .tween(*this, transitionSeconds, transitionEasing)
        .animate(_active->x, 0)
        .animate(_leaving->x, -_active->x)
        .onComplete([this] { finishTransition(); });
}

void Navigator::finishTransition() {
    // Cleared before the dispatch, so that a listener's showScreen() starts a change instead of
    // waiting for this one.
    const std::shared_ptr<Screen> replaced = std::exchange(_leaving, nullptr);
    _active->touchable = true;
    if (replaced)
        removeChild(*replaced);
    dispatch(events::TRANSITION_COMPLETE, replaced);
    if (replaced && replaced != _items.at(replaced->screenID()).instance)
        replaced->dispose();
    if (!_waitingKey.empty())
        showScreen(std::exchange(_waitingKey, {}));
}

void Navigator::draw() {
    clipRect = Rect{0, 0, width(), height()};
    for (const auto& screen : {_active, _leaving})
        if (screen)
            screen->setSize(width(), height());
}

} // namespace ui
