// The HUD's weapon panel. For now only the manual/automatic switches of the main
// gun and the anti-air buttons, which the options flip during a battle. Engine thread.
#pragma once

#include "engine/Node.h"

class GuiWeaponPad : public engine::Node {
public:
    static GuiWeaponPad* create();

    void setManualPrimaryGunMode(bool on) { _manualPrimaryGunMode = on; }
    void setManualAAWMode(bool on) { _manualAAWMode = on; }
    bool isManualPrimaryGunMode() const { return _manualPrimaryGunMode; }
    bool isManualAAWMode() const { return _manualAAWMode; }

private:
    bool _manualPrimaryGunMode = false;
    bool _manualAAWMode = false;
};
