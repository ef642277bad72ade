// The hand-out of the fleet's resources to its members. For now a node that logs its
// creation and destruction; the member choice and the amounts come with the fleet
// resource screens. Callers add it to the topmost node. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuFleetDistribution : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuFleetDistribution* create();
    ~MenuFleetDistribution() override;
    MenuFleetDistribution(const MenuFleetDistribution&) = delete;
    MenuFleetDistribution& operator=(const MenuFleetDistribution&) = delete;
    std::string getDescription() const override;

private:
    MenuFleetDistribution();
};
