/*
 * Keeps the list of touches a listener has claimed, which the dispatcher reads and changes while
 * it delivers touch phases. A touch is in the list at most once and holds one reference, taken on
 * claiming and given back when the claim ends or the listener is removed or destroyed.
 */
#include "engine/EventListenerTouch.h"

#include "engine/Touch.h"

#include <algorithm>
#include <new>

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, kListenerID) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() { unclaimAll(); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    if (listener) {
        listener->autorelease();
    }
    return listener;
}

// Touches are dispatched phase by phase by the EventDispatcher itself, which needs
// the claim and swallow logic across listeners.
void EventListenerTouchOneByOne::onEvent(Event* /*event*/) {}

bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    // Touches are matched by address, so the phases of one touch must come with the same Touch
    // object.
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    if (!claims(touch)) {
        touch->retain();
        _claimedTouches.push_back(touch);
    }
}

void EventListenerTouchOneByOne::unclaim(Touch* touch) {
    auto it = std::find(_claimedTouches.begin(), _claimedTouches.end(), touch);
    if (it != _claimedTouches.end()) {
        _claimedTouches.erase(it);
        touch->release();
    }
}

void EventListenerTouchOneByOne::unclaimAll() {
    // The list is emptied before the first release, so it never holds a touch whose reference is
    // already gone.
    std::vector<Touch*> touches;
    touches.swap(_claimedTouches);
    for (Touch* touch : touches) {
        touch->release();
    }
}

} // namespace engine
