// The HUD's weapon panel. For now only the manual/automatic switches of the main
// gun and the anti-air buttons, which the options flip during a battle, the HUD's
// transparency and, for a submarine, the depth pad, standing alone where the weapon
// column goes; the weapon, restore, aircraft and item buttons, the selection and the
// aim lines are not built. For now the selection is only the least the battlefield
// tap needs: a button given to touchWeapon becomes the selected one, and the tap's
// point goes to it. Child of the HUD; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

class BattleScene;
class DeepPad;
class UIWeaponButton;

class GuiWeaponPad : public engine::Node {
public:
    static GuiWeaponPad* create(BattleScene* scene);

    // Rebuilds the panel for the current player's ship; hidden while there is none.
    void setPlayerShip();
    int getShipID() const { return _shipID; }
    // The submarine's depth dial; null for other ships.
    DeepPad* getDeepPad() const { return _deepPad; }

    void setManualPrimaryGunMode(bool on) { _manualPrimaryGunMode = on; }
    void setManualAAWMode(bool on) { _manualAAWMode = on; }
    bool isManualPrimaryGunMode() const { return _manualPrimaryGunMode; }
    bool isManualAAWMode() const { return _manualAAWMode; }
    // The HUD's transparency (at a map edge, or asked by the radar pad).
    void setTransparent(bool on) { _transparent = on; }
    bool isTransparent() const { return _transparent; }

    // A click on the selected button runs its action; on another, that one becomes
    // the selected button.
    void touchWeapon(UIWeaponButton* button);
    // The selected button's class, 0 when none.
    int getSelectedWeaponClass() const;
    // A tap on the sea, for the selected button while it is shown.
    void setTargetPoint(const engine::Vec2& worldPoint);

protected:
    GuiWeaponPad() = default;
    bool init() override;

private:
    BattleScene* _scene = nullptr;
    int _shipID = -1;
    DeepPad* _deepPad = nullptr;
    bool _manualPrimaryGunMode = false;
    bool _manualAAWMode = false;
    bool _transparent = false;
    UIWeaponButton* _selectedButton = nullptr;
};
