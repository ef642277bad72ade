#include "battle/world/ComponentRestoreControl.h"

#include <new>

ComponentRestoreControl* ComponentRestoreControl::create(Ship* ship) {
    return new (std::nothrow) ComponentRestoreControl(ship);
}
