#include "engine/EventDispatcher.h"

#include "engine/EventCustom.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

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

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || listener->_registered || !listener->checkAvailable()) {
        log("EventDispatcher::addEventListenerWithFixedPriority() -> listener refused [%s]",
            listener ? listener->getListenerID().c_str() : "null");
        return;
    }
    listener->retain();
    listener->_registered = true;
    listener->_fixedPriority = fixedPriority;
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
    return listener->isRegistered() ? listener : nullptr;
}

// After every listener of the same or lower priority: equal priorities keep the
// order of registration.
void EventDispatcher::insertListener(EventListener* listener) {
    auto& list = _listeners[listener->getListenerID()];
    auto position = std::upper_bound(
        list.begin(), list.end(), listener->_fixedPriority,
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
        return candidate->getType() == EventListener::Type::CUSTOM && candidate->getListenerID() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersWhere([](EventListener*) { return true; });
}

// During a dispatch the lists are walked by index, so a removed listener only loses
// its registration here and leaves the list (and loses the dispatcher's reference)
// when the outermost dispatch ends.
void EventDispatcher::removeListenersWhere(const std::function<bool(EventListener*)>& match) {
    auto unregister = [this, &match](std::vector<EventListener*>& list) {
        for (auto it = list.begin(); it != list.end();) {
            EventListener* listener = *it;
            if (!listener->_registered || !match(listener)) {
                ++it;
                continue;
            }
            listener->_registered = false;
            if (_dispatchDepth > 0) {
                _needsCompact = true;
                ++it;
            } else {
                it = list.erase(it);
                listener->release();
            }
        }
    };
    for (auto& item : _listeners) {
        unregister(item.second);
    }
    // Pending listeners are not walked by any dispatch, so they can go at once.
    for (auto it = _toAdd.begin(); it != _toAdd.end();) {
        EventListener* listener = *it;
        if (listener->_registered && match(listener)) {
            listener->_registered = false;
            it = _toAdd.erase(it);
            listener->release();
        } else {
            ++it;
        }
    }
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) {
        return;
    }
    if (event->getType() == Event::Type::CUSTOM) {
        dispatchToListeners(static_cast<EventCustom*>(event)->getEventName(), event);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(const std::string& listenerID, Event* event) {
    auto found = _listeners.find(listenerID);
    if (found == _listeners.end()) {
        return;
    }
    ++_dispatchDepth;
    // Nothing is inserted into or erased from the lists while _dispatchDepth > 0,
    // so the reference and the indices stay valid.
    const std::vector<EventListener*>& list = found->second;
    for (size_t i = 0; i < list.size() && !event->isStopped(); ++i) {
        EventListener* listener = list[i];
        if (listener->_registered && listener->_enabled) {
            listener->onEvent(event);
        }
    }
    --_dispatchDepth;
    if (_dispatchDepth == 0) {
        finishDispatch();
    }
}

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
    count += static_cast<size_t>(
        std::count_if(_toAdd.begin(), _toAdd.end(),
                      [&listenerID](const EventListener* l) { return l->getListenerID() == listenerID; }));
    return count;
}

} // namespace engine
