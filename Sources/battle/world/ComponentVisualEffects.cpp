#include "battle/world/ComponentVisualEffects.h"

#include <new>

ComponentVisualEffects* ComponentVisualEffects::create(Ship* ship) {
    return new (std::nothrow) ComponentVisualEffects(ship);
}
