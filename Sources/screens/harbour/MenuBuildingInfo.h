// The info popup of one harbour building: its level, what it makes or stores, and the
// upgrade and finish-now buttons. For now a node that logs its creation and
// destruction and knows its building; its content comes with the building screens.
// The harbour adds it under the name "buildingInfo". Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "player/EBuildingType.h"

class MenuBuildingInfo : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuBuildingInfo* create(EBuildingType type);
    ~MenuBuildingInfo() override;
    MenuBuildingInfo(const MenuBuildingInfo&) = delete;
    MenuBuildingInfo& operator=(const MenuBuildingInfo&) = delete;
    std::string getDescription() const override;
    EBuildingType getType() const { return _type; }

private:
    explicit MenuBuildingInfo(EBuildingType type);
    EBuildingType _type;
};
