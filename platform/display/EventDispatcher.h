#pragma once

#include "platform/base/Owner.h"
#include "platform/display/Event.h"

#include <concepts>
#include <cstring>
#include <string>
#include <vector>

namespace display {

/// Sends events to listeners. A listener belongs to an owner and goes with it, so it need not be removed.
/// It may take the `Event&` or nothing. Those that are due when a dispatch starts all run, unless their owner has gone.
class EventDispatcher : public base::Owner, public std::enable_shared_from_this<EventDispatcher> {
public:
    virtual ~EventDispatcher() = default;

    /// `handler` is a method of `owner`, or a lambda. Adding the same method of the same owner twice adds it once.
    template <std::derived_from<base::Owner> T, typename Handler>
    void addEventListener(std::string_view type, T* owner, Handler handler) {
        add(type, makeListener(owner, std::move(handler), false));
    }

    /// The listener is removed just before it first runs.
    template <std::derived_from<base::Owner> T, typename Handler>
    void addEventListenerOnce(std::string_view type, T* owner, Handler handler) {
        add(type, makeListener(owner, std::move(handler), true));
    }

    template <typename Method>
    requires std::is_member_function_pointer_v<Method>
    void removeEventListener(std::string_view type, const base::Owner* owner, Method method) {
        remove(type, owner, keyOf(method));
    }

    /// Removes the listeners of one type and owner, of one type, or all.
    void removeEventListeners(std::string_view type, const base::Owner* owner = nullptr);
    void removeEventListeners();

    bool hasEventListener(std::string_view type) const;

    void dispatch(std::string_view type, std::any data = {});
    /// The event then rises through the parents that the sender had when it was sent.
    void dispatchBubbling(std::string_view type, std::any data = {});

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    virtual void listenerAdded(std::string_view /*type*/) {}

private:
    /// The bytes of a pointer to a method; all zero for a lambda.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        std::function<void(Event&)> call;
        const base::Owner* owner;
        base::Lifetime alive;
        MethodKey method;
        bool once;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    struct Channel {
        std::string type;
        /// Replaced, never changed, so that a dispatch has its snapshot without a copy.
        std::shared_ptr<const Listeners> listeners;
    };

    template <typename Method>
    static MethodKey keyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>) {
            static_assert(sizeof(Method) <= sizeof(MethodKey));
            std::memcpy(key.data(), &method, sizeof(Method));
        }
        return key;
    }

    template <typename T, typename Handler>
    static Listener makeListener(T* owner, Handler handler, bool once) {
        const MethodKey key = keyOf(handler);
        auto call = [=, handler = std::move(handler)]([[maybe_unused]] Event& event) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, T*, Event&>)
                    (owner->*handler)(event);
                else
                    (owner->*handler)();
            } else if constexpr (std::is_invocable_v<Handler&, Event&>) {
                handler(event);
            } else {
                handler();
            }
        };
        return {std::move(call), owner, owner->lifetime(), key, once};
    }

    void add(std::string_view type, Listener listener);
    void remove(std::string_view type, const base::Owner* owner, const MethodKey& method);
    void removeIf(std::string_view type, const std::function<bool(const Listener&)>& unwanted);
    std::shared_ptr<const Listeners> listenersOf(std::string_view type) const;
    void send(Event event, bool bubbles);
    void deliver(Event& event);

    std::vector<Channel> _channels;
};

} // namespace display
