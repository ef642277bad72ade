#include "battle/world/ComponentItemsControl.h"

#include <new>

ComponentItemsControl* ComponentItemsControl::create(Ship* ship) {
    return new (std::nothrow) ComponentItemsControl(ship);
}

namespace {

std::string withPoint(const char* order, const engine::Vec2& point) {
    return std::string(order) + " " + std::to_string(static_cast<int>(point.x)) + " " +
           std::to_string(static_cast<int>(point.y));
}

} // namespace

void ComponentItemsControl::useNuclear(const engine::Vec2& point) { _orders.push_back(withPoint("useNuclear", point)); }

void ComponentItemsControl::useAirstrike(const engine::Vec2& point) {
    _orders.push_back(withPoint("useAirstrike", point));
}
