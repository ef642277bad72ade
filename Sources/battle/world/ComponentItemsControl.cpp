#include "battle/world/ComponentItemsControl.h"

#include <new>

ComponentItemsControl* ComponentItemsControl::create(Ship* ship) {
    return new (std::nothrow) ComponentItemsControl(ship);
}
