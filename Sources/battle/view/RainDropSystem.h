// Rain drops on the screen: with the rain's drop strength above 0, drops of the
// "menu/rain_drop" atlas appear near the screen's edges (more often the harder it
// rains, at most 20 at a time), stay a second or so and fade out. Child of the
// `Weather`, in screen space; engine thread.
#pragma once

#include "battle/view/RainSheetNode.h"

class RainDropSystem : public RainSheetNode {
public:
    static constexpr int kMaxDrops = 20;
    static constexpr const char* kAtlas = "menu/rain_drop";

    // Autoreleased, or null (with its line) without the atlas.
    static RainDropSystem* create();
    std::string getDescription() const override;
    // Clamped to 0..1.
    void setSpeedFactor(float factor) override;
    void update(float dt) override;

protected:
    RainDropSystem() = default;
    bool init() override;

private:
    void createDrop();
};
