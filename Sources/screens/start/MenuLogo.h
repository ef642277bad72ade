// The logo screen, the first scene of the application: once a known file of the game's
// resources is found it starts the start logic. Reference-counted scene owned by the
// director; engine thread.
#pragma once

#include "engine/Scene.h"

class MenuLogo : public engine::Scene {
public:
    static MenuLogo* create();
    ~MenuLogo() override;

    void onEnter() override;

    // The file whose presence tells that the game's resources are installed.
    static constexpr const char* kKnownResource = "kvr_dbase.dbase";

protected:
    MenuLogo();
};
