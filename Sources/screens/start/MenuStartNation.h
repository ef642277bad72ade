// The nation start screen, shown to an account without any captain, where the player picks a first nation. For now only
// the screen of its type, which logs its creation. Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuStartNation : public MenuSceneLayer {
public:
    static constexpr Type kType = 34;

    static MenuStartNation* create();
    ~MenuStartNation() override;

protected:
    MenuStartNation();
};
