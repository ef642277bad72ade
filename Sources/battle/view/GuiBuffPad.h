// The row of the player's ship's active buffs under the health pad. For now an empty
// row; the icons and their countdown come later. Child of the HUD; engine thread.
#pragma once

#include "engine/Node.h"

class BattleScene;

class GuiBuffPad : public engine::Node {
public:
    // Autoreleased, or null.
    static GuiBuffPad* create(BattleScene* scene);

protected:
    GuiBuffPad() = default;

private:
    BattleScene* scene = nullptr;
};
