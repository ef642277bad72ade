// The base of the listeners the EventDispatcher calls. A listener is reference
// counted; the dispatcher retains it from registration until removal. Listeners of
// one kind share a listener id (for custom events: the event name), which is what
// the dispatcher files them under. A listener is either registered with a fixed
// priority or bound to a node (scene-graph priority): a bound listener gets events
// only while its node is running, in the node's drawing order, topmost first.
// Engine thread only.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace engine {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return _type; }
    const std::string& getListenerID() const { return _listenerID; }

    // A disabled listener stays registered but gets no events.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    // Lower values get an event first; 0 for a listener bound to a node.
    int getFixedPriority() const { return _fixedPriority; }
    // The node a scene-graph listener is bound to (not retained), or null.
    Node* getAssociatedNode() const { return _node; }

    // Whether the listener is complete enough to be registered.
    virtual bool checkAvailable() const = 0;

protected:
    EventListener(Type type, const std::string& listenerID) : _type(type), _listenerID(listenerID) {}

    // Delivers one event; called by the dispatcher only.
    virtual void onEvent(Event* event) = 0;

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerID;
    bool _enabled = true;
    bool _registered = false;
    int _fixedPriority = 0;
    Node* _node = nullptr;
};

} // namespace engine
