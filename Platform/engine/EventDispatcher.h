// Delivers events to registered listeners. Owned by the Director; engine thread
// only. Listeners are retained while registered. Listeners of one id get an event
// in order of fixed priority (lower first), equal priorities in order of
// registration.
//
// Dispatch is re-entrant: a listener may add or remove listeners (itself included)
// and dispatch further events. A listener removed during a dispatch gets nothing
// more; one added during a dispatch gets events from the next dispatch on.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;

class EventDispatcher {
public:
    // Fixed priority of the listeners made by addCustomEventListener.
    static constexpr int kCustomListenerPriority = 1;

    EventDispatcher() = default;
    ~EventDispatcher();

    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registers a listener made with its kind's create(). A listener that is already
    // registered or not complete (checkAvailable) is refused with a log line.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // The listener belongs to the dispatcher; keep the pointer only to remove it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // While disabled, dispatching does nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    size_t getListenerCount(const std::string& listenerID) const;

private:
    void insertListener(EventListener* listener);
    void removeListenersWhere(const std::function<bool(EventListener*)>& match);
    void dispatchToListeners(const std::string& listenerID, Event* event);
    void finishDispatch();

    bool _enabled = true;
    int _dispatchDepth = 0;
    std::unordered_map<std::string, std::vector<EventListener*>> _listeners;
    // Registered during a dispatch; filed when the outermost dispatch ends.
    std::vector<EventListener*> _toAdd;
    // Lists that lost listeners during a dispatch and must be compacted after it.
    bool _needsCompact = false;
};

} // namespace engine
