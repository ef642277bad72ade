// The radar scope of the HUD with its sweep, contact dots and torpedo warning. For
// now a node of the scope's size that keeps its transparency; the sweep, the dots,
// the contact voice and the long press are not built. Child of the HUD; engine
// thread.
#pragma once

#include "engine/UIWidget.h"

class BattleScene;

class RadarPad : public engine::ui::Widget {
public:
    // The scope's size in points.
    static constexpr float kSize = 220.0f;

    // Autoreleased, or null.
    static RadarPad* create(BattleScene* scene);

    void setTransparent(bool value) { transparent = value; }
    bool isTransparent() const { return transparent; }

protected:
    RadarPad() = default;

private:
    BattleScene* scene = nullptr;
    bool transparent = false;
};
