// The player's ship's health read-out at the top left of the HUD. For now an empty
// node; the names, the bar, the warnings and the voice come later. Child of the HUD;
// engine thread.
#pragma once

#include "engine/Node.h"

class BattleScene;

class GuiHealthPad : public engine::Node {
public:
    // Autoreleased, or null.
    static GuiHealthPad* create(BattleScene* scene);

protected:
    GuiHealthPad() = default;

private:
    BattleScene* scene = nullptr;
};
