// The player's ship's health read-out at the top left of the HUD: the player and
// ship names over a bar row of the percentage bubble and the health bar with its
// hit points. The bar turns yellow under 75 % and red under 25 %, blinks at 25 % and
// below, and a voice warns once when the health falls under half and once under a
// quarter. Hidden until the HUD finds a player's ship, then follows the current one.
// Child of the HUD; engine thread.
#pragma once

#include "ui/MenuLayoutBox.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine
class BattleScene;
class Ship;

class GuiHealthPad : public MenuLayoutBox {
public:
    static constexpr float kGreenFrom = 0.75f;
    static constexpr float kRedBelow = 0.25f;
    static constexpr float kHalf = 0.5f;
    // The bar's visibility flips every half second.
    static constexpr float kBlinkHalfPeriod = 0.5f;
    static constexpr int kVoiceHalfHealth = 7;
    static constexpr int kVoiceQuarterHealth = 12;
    static constexpr float kVoiceRepeatGuard = 1.0f;

    // Autoreleased, or null.
    static GuiHealthPad* create(BattleScene* scene);

    void update(float dt) override;

    engine::ProgressTimer* getHealthBar() const { return healthBar; }
    engine::Sprite* getIndicator() const { return indicator; }
    engine::Label* getValueLabel() const { return valueLabel; }
    engine::Label* getPercentLabel() const { return percentLabel; }
    engine::Label* getPlayerNameLabel() const { return playerNameLabel; }
    engine::Label* getShipNameLabel() const { return shipNameLabel; }
    float getHealthRatio() const { return healthRatio; }

protected:
    using MenuLayoutBox::init;
    GuiHealthPad() = default;
    bool init(BattleScene* owner);

private:
    MenuLayoutBox* createNamesBlock();
    MenuLayoutBox* createBarRow();
    void updateShipName(const Ship& ship);
    void updateWarnings(float ratio);
    void updateBlink(float ratio, float dt);
    void updateValues(const Ship& ship, float ratio);

    BattleScene* scene = nullptr;
    engine::ProgressTimer* healthBar = nullptr;
    float blinkTimer = 0.0f;
    engine::Sprite* indicator = nullptr;
    engine::Label* valueLabel = nullptr;
    engine::Label* percentLabel = nullptr;
    int healthPoints = -1;
    engine::Label* playerNameLabel = nullptr;
    engine::Label* shipNameLabel = nullptr;
    int shipID = -1;
    MenuLayoutBox* lifeBox = nullptr;
    // The last ratio, so that a warning plays only when the health crosses its line.
    float healthRatio = 1.0f;
};
