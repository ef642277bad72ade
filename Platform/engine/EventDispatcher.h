// Delivers events to registered listeners. Owned by the Director; engine thread
// only. Listeners are retained while registered. Listeners of one id get an event
// in this order: fixed priorities below 0 (lower first), then the listeners bound
// to nodes, topmost node first (drawing order: global z-order, then the tree's
// order; nodes that run outside the running scene come after those in it), then
// fixed priorities above 0. Equal priorities go in order of registration.
//
// Touches are delivered one by one (EventListenerTouchOneByOne): each touch goes
// down the list until a swallowing listener claims it; its later phases go to the
// listeners that claimed it, in the same order, and stop at a swallowing one.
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
class EventTouch;
class Node;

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
    // Priority 0 belongs to the scene graph and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Binds the listener to `node` (not retained). The node's destruction removes it.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // The listener belongs to the dispatcher; keep the pointer only to remove it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    // Every listener bound to the node.
    void removeEventListenersForTarget(Node* node);

    // While disabled, dispatching does nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    size_t getListenerCount(const std::string& listenerID) const;

private:
    bool checkNewListener(EventListener* listener, const char* method);
    void registerListener(EventListener* listener);
    void insertListener(EventListener* listener);
    // The list in delivery order (see the header comment), retained.
    std::vector<EventListener*> orderedListeners(const std::string& listenerID) const;
    void dispatchTouchEvent(EventTouch* event);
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
