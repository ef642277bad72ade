// The choice of the fleet's daily battle hour. For now a node that logs its creation
// and destruction; the hour picker and its command come with the fleet resource
// screens. Callers add it to the topmost node. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuFleetBattleHour : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuFleetBattleHour* create();
    ~MenuFleetBattleHour() override;
    MenuFleetBattleHour(const MenuFleetBattleHour&) = delete;
    MenuFleetBattleHour& operator=(const MenuFleetBattleHour&) = delete;
    std::string getDescription() const override;

private:
    MenuFleetBattleHour();
};
