/*
 * Files listeners by id, turns an event into an ordered, retained snapshot of them, and calls
 * those that can still receive it. _dispatchDepth ties the parts together: while it is above 0,
 * additions wait in _toAdd and removals only clear the listener's state, since callbacks run in
 * the middle of a walk. When the outermost dispatch brings it back to 0, finishDispatch drops the
 * removed entries and files the waiting ones. Touches take a path of their own, because claims and
 * swallowing decide which listeners see a phase.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/EventCustom.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/EventTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Asked right before a call and not when the snapshot is made: an earlier callback of the same
// event may have removed or disabled the listener or stopped its node. A listener without a node
// depends on its two flags alone.
bool deliverable(const EventListener* listener) {
    if (!listener->isRegistered() || !listener->isEnabled()) {
        return false;
    }
    const Node* node = listener->getAssociatedNode();
    return !node || node->isRunning();
}

} // namespace

EventDispatcher::~EventDispatcher() {
    for (auto& item : _listeners) {
        for (EventListener* listener : item.second) {
            listener->_registered = false;
            listener->release();
        }
    }
    for (EventListener* listener : _toAdd) {
        listener->_registered = false;
        listener->release();
    }
}

bool EventDispatcher::checkNewListener(EventListener* listener, const char* method) {
    if (!listener || listener->_registered || !listener->checkAvailable()) {
        log("EventDispatcher::%s() -> listener refused [%s]", method,
            listener ? listener->getListenerID().c_str() : "null");
        return false;
    }
    return true;
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!checkNewListener(listener, "addEventListenerWithFixedPriority")) {
        return;
    }
    if (fixedPriority == 0) {
        log("EventDispatcher::addEventListenerWithFixedPriority() -> priority 0 is the scene graph's [%s]",
            listener->getListenerID().c_str());
        return;
    }
    listener->_fixedPriority = fixedPriority;
    listener->_node = nullptr;
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!checkNewListener(listener, "addEventListenerWithSceneGraphPriority")) {
        return;
    }
    if (!node) {
        log("EventDispatcher::addEventListenerWithSceneGraphPriority() -> null node [%s]",
            listener->getListenerID().c_str());
        return;
    }
    listener->_fixedPriority = 0;
    listener->_node = node;
    registerListener(listener);
}

// Takes the dispatcher's reference at once, even when filing is put off, so an autoreleased
// listener survives until finishDispatch. isRegistered() is true from here on, which lets
// addCustomEventListener report success during a dispatch.
void EventDispatcher::registerListener(EventListener* listener) {
    listener->retain();
    listener->_registered = true;
    if (_dispatchDepth > 0) {
        _toAdd.push_back(listener);
        return;
    }
    insertListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    if (!listener) {
        return nullptr;
    }
    addEventListenerWithFixedPriority(listener, kCustomListenerPriority);
    // An empty callback fails checkAvailable, so the listener is not registered and null is
    // returned instead of a pointer the dispatcher does not hold.
    return listener->isRegistered() ? listener : nullptr;
}

// After every listener of the same or lower priority: equal priorities keep the
// order of registration.
void EventDispatcher::insertListener(EventListener* listener) {
    auto& list = _listeners[listener->getListenerID()];
    // With priorities -5, 1, 1, 3 in the list, a new 1 goes in at index 3, just before the 3.
    auto position =
        std::upper_bound(list.begin(), list.end(), listener->_fixedPriority,
                         [](int priority, const EventListener* other) { return priority < other->_fixedPriority; });
    list.insert(position, listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) {
        return;
    }
    removeListenersWhere([listener](EventListener* candidate) { return candidate == listener; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeListenersWhere([&eventName](EventListener* candidate) {
        // The type is compared as well, so an event name equal to another kind's id does not
        // remove that kind's listeners.
        return candidate->getType() == EventListener::Type::CUSTOM && candidate->getListenerID() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersWhere([](EventListener*) { return true; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Null would match every listener with a fixed priority, since those have no node either.
    if (!node) {
        return;
    }
    removeListenersWhere([node](EventListener* candidate) { return candidate->_node == node; });
}

// During a dispatch the lists are walked by index, so a removed listener only loses
// its registration here and leaves the list (and loses the dispatcher's reference)
// when the outermost dispatch ends. A removed listener forgets its node, which may
// be on its way out.
void EventDispatcher::removeListenersWhere(const std::function<bool(EventListener*)>& match) {
    auto unregister = [](EventListener* listener) {
        listener->_registered = false;
        listener->_node = nullptr;
        // Claimed touches are released here, so the removed listener matches no later phase and
        // holds no touch while it waits to leave the list.
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
        }
    };
    for (auto& item : _listeners) {
        auto& list = item.second;
        for (auto it = list.begin(); it != list.end();) {
            EventListener* listener = *it;
            if (!listener->_registered || !match(listener)) {
                ++it;
                continue;
            }
            unregister(listener);
            if (_dispatchDepth > 0) {
                _needsCompact = true;
                ++it;
            } else {
                it = list.erase(it);
                listener->release();
            }
        }
    }
    // Pending listeners are not walked by any dispatch, so they can go at once.
    for (auto it = _toAdd.begin(); it != _toAdd.end();) {
        EventListener* listener = *it;
        if (listener->_registered && match(listener)) {
            unregister(listener);
            it = _toAdd.erase(it);
            listener->release();
        } else {
            ++it;
        }
    }
}

// Each listener in the result carries an extra reference that the caller must release. It keeps
// the snapshot valid while callbacks remove listeners or run nested dispatches.
std::vector<EventListener*> EventDispatcher::orderedListeners(const std::string& listenerID) const {
    std::vector<EventListener*> result;
    auto found = _listeners.find(listenerID);
    if (found == _listeners.end()) {
        return result;
    }
    const std::vector<EventListener*>& list = found->second;
    std::vector<EventListener*> bound;
    for (EventListener* listener : list) {
        if (listener->_node) {
            bound.push_back(listener);
        }
    }
    if (!bound.empty()) {
        Director* director = Director::getInstanceIfExists();
        // The ranks are computed only when there is a bound listener. A node absent from them gets
        // -1 and so follows ranks of 0 and up at the same z-order.
        const std::unordered_map<const Node*, int> order =
            DrawingOrder::ranks(director ? director->getRunningScene() : nullptr);
        auto rank = [&order](const EventListener* listener) {
            auto it = order.find(listener->_node);
            return it == order.end() ? -1 : it->second;
        };
        // Z-order decides first, then rank, both descending: nodes with (z 0, rank 5), (z 0, rank
        // 9) and (z 1, rank 2) come out as rank 2, 9, 5. The sort is stable, so listeners of one
        // node stay in order of registration.
        std::stable_sort(bound.begin(), bound.end(), [&rank](const EventListener* a, const EventListener* b) {
            const float za = a->_node->getGlobalZOrder();
            const float zb = b->_node->getGlobalZOrder();
            if (za != zb) {
                return za > zb;
            }
            return rank(a) > rank(b);
        });
    }
    // A bound listener removed during a dispatch has a null node and priority 0, so it fits none
    // of the three groups and a nested dispatch leaves it out.
    for (EventListener* listener : list) {
        if (!listener->_node && listener->_fixedPriority < 0) {
            result.push_back(listener);
        }
    }
    result.insert(result.end(), bound.begin(), bound.end());
    for (EventListener* listener : list) {
        if (!listener->_node && listener->_fixedPriority > 0) {
            result.push_back(listener);
        }
    }
    for (EventListener* listener : result) {
        listener->retain();
    }
    return result;
}

// _enabled is read only here, so disabling the dispatcher from a callback blocks nested dispatches
// but lets the running one finish.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) {
        return;
    }
    switch (event->getType()) {
    case Event::Type::CUSTOM:
        dispatchToListeners(static_cast<EventCustom*>(event)->getEventName(), event);
        break;
    case Event::Type::KEYBOARD:
        dispatchToListeners(EventListenerKeyboard::kListenerID, event);
        break;
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(const std::string& listenerID, Event* event) {
    const std::vector<EventListener*> listeners = orderedListeners(listenerID);
    ++_dispatchDepth;
    for (EventListener* listener : listeners) {
        if (event->isStopped()) {
            break;
        }
        if (deliverable(listener)) {
            listener->onEvent(event);
        }
    }
    --_dispatchDepth;
    if (_dispatchDepth == 0) {
        finishDispatch();
    }
    // The snapshot's references go last: finishDispatch may already have dropped the dispatcher's
    // own, and this release may then destroy the listener.
    for (EventListener* listener : listeners) {
        listener->release();
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    ++_dispatchDepth;
    for (Touch* touch : event->getTouches()) {
        const std::vector<EventListener*> listeners = orderedListeners(EventListenerTouchOneByOne::kListenerID);
        for (EventListener* base : listeners) {
            if (event->isStopped()) {
                break;
            }
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (code == Code::BEGAN) {
                if (!deliverable(listener)) {
                    continue;
                }
                // Called through a copy, since the callback may assign to onTouchBegan while it
                // runs.
                EventListenerTouchOneByOne::BeganCallback began = listener->onTouchBegan;
                const bool claimed = began && began(touch, event);
                // A listener that removed itself in the callback has had its claims cleared
                // already; claiming now would retain the touch for a listener that gets nothing
                // more.
                if (claimed && listener->isRegistered()) {
                    listener->claim(touch);
                }
                // Swallowing does not depend on registration: a listener that claims the touch and
                // removes itself still keeps it from those after it.
                if (claimed && listener->isSwallowTouches()) {
                    break;
                }
                continue;
            }
            if (!listener->claims(touch)) {
                continue;
            }
            const bool finished = code == Code::ENDED || code == Code::CANCELLED;
            if (deliverable(listener)) {
                EventListenerTouchOneByOne::Callback callback = code == Code::MOVED   ? listener->onTouchMoved
                                                                : code == Code::ENDED ? listener->onTouchEnded
                                                                                      : listener->onTouchCancelled;
                // Unclaimed before the callback, so getClaimedTouches() no longer has the touch
                // when onTouchEnded or onTouchCancelled runs.
                if (finished) {
                    listener->unclaim(touch);
                }
                if (callback) {
                    callback(touch, event);
                }
            } else if (finished) {
                // A disabled listener, or one whose node is not running, misses the callback, but
                // its claim still ends with the touch.
                listener->unclaim(touch);
            }
            // This applies even when the listener could not be called: a disabled swallowing
            // listener that claimed the touch still hides its moves from those after it.
            if (listener->isSwallowTouches()) {
                break;
            }
        }
        for (EventListener* listener : listeners) {
            listener->release();
        }
    }
    --_dispatchDepth;
    if (_dispatchDepth == 0) {
        finishDispatch();
    }
}

// Runs at depth 0 only. Removed entries leave first; then the waiting listeners are filed in the
// order they were added, which keeps equal priorities in order of registration.
void EventDispatcher::finishDispatch() {
    if (_needsCompact) {
        _needsCompact = false;
        for (auto it = _listeners.begin(); it != _listeners.end();) {
            auto& list = it->second;
            for (auto entry = list.begin(); entry != list.end();) {
                if ((*entry)->_registered) {
                    ++entry;
                } else {
                    EventListener* listener = *entry;
                    entry = list.erase(entry);
                    listener->release();
                }
            }
            it = list.empty() ? _listeners.erase(it) : std::next(it);
        }
    }
    std::vector<EventListener*> pending;
    pending.swap(_toAdd);
    for (EventListener* listener : pending) {
        insertListener(listener);
    }
}

size_t EventDispatcher::getListenerCount(const std::string& listenerID) const {
    size_t count = 0;
    auto found = _listeners.find(listenerID);
    if (found != _listeners.end()) {
        count += static_cast<size_t>(std::count_if(found->second.begin(), found->second.end(),
                                                   [](const EventListener* l) { return l->_registered; }));
    }
    // No flag test is needed here: a removed listener leaves _toAdd at once, so whatever waits
    // there is registered.
    count += static_cast<size_t>(std::count_if(_toAdd.begin(), _toAdd.end(), [&listenerID](const EventListener* l) {
        return l->getListenerID() == listenerID;
    }));
    return count;
}

} // namespace engine
