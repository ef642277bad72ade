// The logo screen, the first scene of the application. Reference-counted scene
// owned by the director; engine thread.
#pragma once

#include "engine/Scene.h"

class MenuLogo : public engine::Scene {
public:
    static MenuLogo* create();
    ~MenuLogo() override;

protected:
    MenuLogo();
};
