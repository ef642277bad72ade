// The command centre's popup: instead of level figures, its information column lists
// the nation's ships that its next level makes available, in the game data's order.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "screens/harbour/MenuBuildingInfo.h"

class MenuBuildingInfoCommandCenter : public MenuBuildingInfo {
public:
    std::string getDescription() const override;
    engine::Node* createInfoLayout() override;

private:
    friend class MenuBuildingInfo;
    MenuBuildingInfoCommandCenter() = default;
};
