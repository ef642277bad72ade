#include "battle/world/ComponentFireControl.h"

#include <new>

ComponentFireControl* ComponentFireControl::create(Ship* ship, const VariantMap& shipData) {
    return new (std::nothrow) ComponentFireControl(ship, shipData);
}
