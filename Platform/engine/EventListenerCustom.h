// Listens to the custom events of one name. Created by
// EventDispatcher::addCustomEventListener or by create() for manual registration.
// Engine thread.
#pragma once

#include "engine/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Autoreleased.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    bool checkAvailable() const override { return static_cast<bool>(_callback); }

protected:
    EventListenerCustom(const std::string& eventName, Callback callback);
    void onEvent(Event* event) override;

private:
    Callback _callback;
};

} // namespace engine
