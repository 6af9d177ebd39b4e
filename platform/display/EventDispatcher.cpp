/*
 * Keeps listeners in one channel per event type and delivers events to them. Lists are replaced
 * and not edited, and deliver() goes on through the list it picked up, so listeners may add and
 * remove others during a dispatch. send() first collects the path from the sender upwards and then
 * visits it, so moving an object meanwhile does not change the route.
 */
#include "platform/display/EventDispatcher.h"

#include "platform/display/ReleaseScope.h"

#include <algorithm>

namespace display {

void EventDispatcher::add(std::string_view type, Listener listener) {
    auto channel = std::ranges::find(_channels, type, &Channel::type);
    if (channel == _channels.end())
        channel = _channels.insert(channel, {std::string(type), std::make_shared<Listeners>()});

    auto listeners = std::make_shared<Listeners>();
    for (const auto& present : *channel->listeners) {
        if (!present->alive)
            continue;
        // Lambdas are not compared, so adding the same one twice makes two listeners.
        if (listener.method != MethodKey{} && present->method == listener.method && present->owner == listener.owner)
            return;
        listeners->push_back(present);
    }
    listeners->push_back(std::make_shared<Listener>(std::move(listener)));
    channel->listeners = std::move(listeners);
    listenerAdded(type);
}

void EventDispatcher::remove(std::string_view type, const base::Owner* owner, const MethodKey& method) {
    removeIf(type, [&](const Listener& listener) { return listener.owner == owner && listener.method == method; });
}

void EventDispatcher::removeEventListeners(std::string_view type, const base::Owner* owner) {
    removeIf(type, [&](const Listener& listener) { return !owner || listener.owner == owner; });
}

void EventDispatcher::removeEventListeners() {
    _channels.clear();
}

void EventDispatcher::removeIf(std::string_view type, const std::function<bool(const Listener&)>& unwanted) {
    const auto channel = std::ranges::find(_channels, type, &Channel::type);
    if (channel == _channels.end())
        return;
    Listeners kept;
    std::ranges::copy_if(*channel->listeners, std::back_inserter(kept),
                         [&](const auto& listener) { return listener->alive && !unwanted(*listener); });
    // send() passes over objects whose _channels are empty, so a channel without listeners must
    // go.
    if (kept.empty())
        _channels.erase(channel);
    else
        channel->listeners = std::make_shared<Listeners>(std::move(kept));
}

std::shared_ptr<const EventDispatcher::Listeners> EventDispatcher::listenersOf(std::string_view type) const {
    const auto channel = std::ranges::find(_channels, type, &Channel::type);
    return channel == _channels.end() ? nullptr : channel->listeners;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto listeners = listenersOf(type);
    return listeners && std::ranges::any_of(*listeners, [](const auto& listener) { return bool(listener->alive); });
}

void EventDispatcher::dispatch(std::string_view type, std::any data) {
    send({type, std::move(data), this}, false);
}

void EventDispatcher::dispatchBubbling(std::string_view type, std::any data) {
    send({type, std::move(data), this}, true);
}

void EventDispatcher::send(Event event, bool bubbles) {
    const ReleaseScope scope;
    // The paths of all running dispatches, one after another, so that bubbling allocates nothing.
    static std::vector<EventDispatcher*> paths;
    // A dispatch made by a listener appends its own stretch behind this one and cuts it off at its
    // end: if three entries are there, it starts at index 3 and leaves three.
    const struct Path {
        std::size_t first = paths.size();
        ~Path() { paths.resize(first); }
    } path;

    for (EventDispatcher* stop = this; stop; stop = bubbles ? stop->bubbleParent() : nullptr) {
        if (stop->_channels.empty())
            continue;
        paths.push_back(stop);
        scope.keep(stop->weak_from_this().lock());
    }
    // By index, because a nested dispatch may make the vector reallocate. A stop is looked at
    // between objects, so the other listeners of the current object still run.
    for (std::size_t i = path.first; i < paths.size() && !event.stopped; ++i)
        paths[i]->deliver(event);
}

void EventDispatcher::deliver(Event& event) {
    const auto due = listenersOf(event.type);
    if (!due)
        return;
    for (const auto& listener : *due) {
        // Checked for each listener in turn, since an earlier one may have ended this one's owner.
        if (!listener->alive)
            continue;
        if (listener->once) {
            // Ended before the call, so that an outer dispatch whose list still holds this
            // listener passes it over once a nested dispatch has run it.
            listener->alive = {};
            removeIf(event.type, [&](const Listener& other) { return &other == listener.get(); });
        }
        event.currentTarget = this;
        listener->call(event);
    }
}

} // namespace display
