// The signal-lamp menu the HUD opens over the battle: the fifteen quick messages a
// player flashes to the others. For now an empty node; the layout, the message
// buttons and sending through the game controller come later. Child of the HUD
// under the name "SignalLamp"; engine thread.
#pragma once

#include "engine/Node.h"

class UISignalLamp : public engine::Node {
public:
    // Autoreleased, or null.
    static UISignalLamp* create();

protected:
    UISignalLamp() = default;
};
