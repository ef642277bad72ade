// The defence command's popup: instead of level figures, its information column names
// the defence weapons whose next level its own next level opens, those standing at
// its level now. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "screens/harbour/MenuBuildingInfo.h"

class MenuBuildingInfoDefence : public MenuBuildingInfo {
public:
    std::string getDescription() const override;
    engine::Node* createInfoLayout() override;

private:
    friend class MenuBuildingInfo;
    MenuBuildingInfoDefence() = default;
};
