/*
 * Polls the player's ship each frame and hands its buffs and the pad's own icon map to
 * GuiBuff::syncWithShip, or empties the pad when it is hidden or has no ship.
 */
#include "battle/view/GuiBuffPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiBuff.h"
#include "battle/world/ShipCache.h"

#include <new>

GuiBuffPad* GuiBuffPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) GuiBuffPad();
    if (pad && pad->init(scene)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

bool GuiBuffPad::init(BattleScene* owner) {
    if (!MenuLayoutBox::init(Horizontal, 0.0f)) {
        return false;
    }
    scene = owner;
    setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    scheduleUpdate();
    return true;
}

GuiBuff* GuiBuffPad::getOrCreateBuff(int buffID) { return GuiBuff::findOrAdd(buffs, buffID, this, 1.0f); }

void GuiBuffPad::update(float /*dt*/) {
    const Ship* ship = scene && scene->shipCache ? scene->shipCache->getShipByID(scene->playerShipID) : nullptr;
    if (!isVisible() || !ship) {
        clearBuffs();
        return;
    }
    GuiBuff::syncWithShip(*ship, buffs, [this](int buffID) { return getOrCreateBuff(buffID); });
}

void GuiBuffPad::clearBuffs() {
    // Fading icons have left the map but are still children, so both must be empty before there is
    // nothing to do; removing the children also cuts those fades short.
    if (buffs.empty() && getChildren().empty()) {
        return;
    }
    removeAllChildren();
    buffs.clear();
}
