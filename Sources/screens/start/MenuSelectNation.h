// The nation selection screen: the account hub with the seven nation ports (and a pending daily bonus). For now only
// the screen of its type, which logs its creation. Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuSelectNation : public MenuSceneLayer {
public:
    static constexpr Type kType = 22;

    static MenuSelectNation* create();
    std::string getDescription() const override;
    ~MenuSelectNation() override;

protected:
    MenuSelectNation();
};
