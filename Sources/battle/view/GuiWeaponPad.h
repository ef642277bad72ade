// The HUD's weapon panel. For now only the manual/automatic switches of the main
// gun and the anti-air buttons, which the options flip during a battle, and the
// HUD's transparency. Engine thread.
#pragma once

#include "engine/Node.h"

class GuiWeaponPad : public engine::Node {
public:
    static GuiWeaponPad* create();

    void setManualPrimaryGunMode(bool on) { _manualPrimaryGunMode = on; }
    void setManualAAWMode(bool on) { _manualAAWMode = on; }
    bool isManualPrimaryGunMode() const { return _manualPrimaryGunMode; }
    bool isManualAAWMode() const { return _manualAAWMode; }
    // The HUD's transparency (at a map edge, or asked by the radar pad).
    void setTransparent(bool on) { _transparent = on; }
    bool isTransparent() const { return _transparent; }

private:
    bool _manualPrimaryGunMode = false;
    bool _manualAAWMode = false;
    bool _transparent = false;
};
