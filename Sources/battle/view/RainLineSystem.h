// Falling rain streaks with the rain sound: with the rain's streak strength above 0
// and advanced water on, streaks of the "menu/rain_line" atlas fall from the top of
// the screen (up to 30 at full rain); the looping rain sound fades in once the rain
// passes half strength and out below it, advanced water or not. Child of the
// `Weather`, in screen space; engine thread.
#pragma once

#include "battle/view/RainSheetNode.h"

#include <cstdint>

class RainLineSystem : public RainSheetNode {
public:
    static constexpr int kMaxStreaks = 30;
    static constexpr const char* kAtlas = "menu/rain_line";
    static constexpr const char* kSound = "sounds/weather/just_rain.ogg";

    // Autoreleased, or null (with its line) without the atlas.
    static RainLineSystem* create();
    ~RainLineSystem() override;
    std::string getDescription() const override;
    void update(float dt) override;

    uint32_t getSoundID() const { return soundID; }
    float getSoundVolume() const { return soundVolume; }

protected:
    RainLineSystem() = default;
    bool init() override;

private:
    void smoothChangeSoundVolume(float dt);
    void createStreak();

    uint32_t soundID = 0;
    float soundVolume = 0.0f;
};
