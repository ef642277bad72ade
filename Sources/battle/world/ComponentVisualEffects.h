// The visual effects of one ship: wakes, funnel smoke and fires. For now it only
// keeps whether it is enabled; nothing is drawn. Owned by its ship; engine thread.
#pragma once

class Ship;

class ComponentVisualEffects {
public:
    static ComponentVisualEffects* create(Ship* ship);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    explicit ComponentVisualEffects(Ship* ship) : _ship(ship) {}

    Ship* _ship;
    bool _enabled = true;
};
