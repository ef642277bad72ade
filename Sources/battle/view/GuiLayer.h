// The battle HUD. For now only what the options reach: its weapon pad and the
// network lag chart. Child of the battle scene; engine thread.
#pragma once

#include "engine/Node.h"

class GuiWeaponPad;

class GuiLayer : public engine::Node {
public:
    static GuiLayer* create();

    // Adds the network lag chart to the HUD (once).
    void createLagChart();
    bool hasLagChart() const { return _lagChartCreated; }

    GuiWeaponPad* weaponPad = nullptr;

private:
    bool _lagChartCreated = false;
};
