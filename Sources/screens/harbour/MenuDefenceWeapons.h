// The overview of the harbour's eight defence weapons. For now what the account model
// needs of it: a screen layer of its own type, which counts as a harbour screen for
// the game-event effects. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuDefenceWeapons : public MenuSceneLayer {
public:
    static constexpr Type kType = 20;

    // Autoreleased, or null.
    static MenuDefenceWeapons* create();
    std::string getDescription() const override;

private:
    MenuDefenceWeapons();
};
