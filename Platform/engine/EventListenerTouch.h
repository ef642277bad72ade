// Listens to touches one at a time. A listener claims a touch by returning true
// from onTouchBegan; only then does it get that touch's moves, end or cancel. A
// swallowing listener keeps a touch it claims (and that touch's later phases)
// from the listeners after it. Created by create(); registered with a fixed
// priority or bound to a node (scene-graph priority). Engine thread.
#pragma once

#include "engine/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* kListenerID = "__touch_one_by_one";

    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    // Autoreleased.
    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    // Needs onTouchBegan.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    // The touches this listener claimed and that have not ended yet.
    const std::vector<Touch*>& getClaimedTouches() const { return _claimedTouches; }

protected:
    EventListenerTouchOneByOne();
    void onEvent(Event* event) override;

private:
    friend class EventDispatcher;

    bool claims(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(Touch* touch);
    void unclaimAll();

    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches;
};

} // namespace engine
