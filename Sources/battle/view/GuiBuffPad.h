// The row of the player's ship's active buffs under the health pad: one icon per
// buff with its seconds left; icons of ended buffs fade out. Empty while hidden or
// without a player's ship. Child of the HUD; engine thread.
#pragma once

#include "ui/MenuLayoutBox.h"

#include <map>

class BattleScene;
class GuiBuff;

class GuiBuffPad : public MenuLayoutBox {
public:
    // Autoreleased, or null.
    static GuiBuffPad* create(BattleScene* scene);

    // The pad's icon of the buff, created and added when missing; null when the buff
    // has no icon.
    GuiBuff* getOrCreateBuff(int buffID);
    const std::map<int, GuiBuff*>& getBuffs() const { return buffs; }

    void update(float dt) override;

protected:
    using MenuLayoutBox::init;
    GuiBuffPad() = default;
    bool init(BattleScene* owner);

private:
    void clearBuffs();

    BattleScene* scene = nullptr;
    std::map<int, GuiBuff*> buffs;
};
