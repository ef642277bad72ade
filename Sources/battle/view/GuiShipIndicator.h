// The HUD's marker over one ship while the ship is on screen: the star, the clan,
// the player's name, a health bar with a yellow bar trailing it down, the class and
// the ship's name, the active buffs, and a speech bubble for signal-lamp messages.
// It colours itself by team, follows the camera every frame and removes itself from
// the HUD once its ship has left the registry (the HUD then releases it). Child of
// the HUD at z 9, retained by it; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <map>
#include <string>

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

class BattleScene;
class GuiBuff;
class MenuLayoutBox;
class Ship;
class UIPSDBubbleText;

class GuiShipIndicator : public engine::Node {
public:
    // The indicator floats this many points above its ship at camera scale 1.
    static constexpr float kHeightAboveShip = 100.0f;
    // The trailing bar follows the health down this many percentage points a second.
    static constexpr float kTrailingSpeed = 30.0f;
    // Classes 7 to 12 (land and harbour defences) show no class name.
    static constexpr int kFirstUnnamedClass = 7;
    static constexpr int kLastUnnamedClass = 12;

    // Autoreleased, or null when the registry has no such ship.
    static GuiShipIndicator* create(BattleScene* scene, int shipID);

    // The team colour: own ship, own team, others; white once the ship is gone.
    static engine::Color3B calculateIndicatorColor(BattleScene* scene, int shipID);
    // The star of a ship's star value: none for 0, gold for 1, grey above.
    static engine::Node* createStar(int star);
    // True when the battle is an online royal battle: other players stay anonymous.
    static bool isOnlineRoyalBattle();

    void updateIndicatorColor();
    // Replaces the bubble's message; it hides itself after `seconds` (none for 0).
    void showMessage(const std::string& text, float seconds);
    GuiBuff* getOrCreateBuff(int buffID);

    int getShipID() const { return shipID; }
    // The bubble's text, or empty when no message shows.
    std::string getMessage() const;
    UIPSDBubbleText* getBubble() const { return bubble; }
    engine::ProgressTimer* getHealthBar() const { return healthBar; }
    engine::ProgressTimer* getTrailingBar() const { return trailingBar; }
    engine::Label* getNameLabel() const { return nameLabel; }
    MenuLayoutBox* getLayout() const { return layout; }
    const engine::Color3B& getColour() const { return colour; }
    const std::map<int, GuiBuff*>& getBuffs() const { return buffs; }

    void update(float dt) override;

protected:
    using engine::Node::init;
    GuiShipIndicator() = default;
    bool init(BattleScene* owner, int id);

private:
    MenuLayoutBox* createLayoutFull(Ship* ship);
    engine::Node* createHealthBars();
    engine::Node* createPlayerClan(Ship* ship);
    Ship* findShip() const;
    void updateBuff();
    void clearBuffs();
    void setHealthPercent(float percent, float dt);

    BattleScene* scene = nullptr;
    int shipID = -1;
    engine::ProgressTimer* healthBar = nullptr;
    engine::ProgressTimer* trailingBar = nullptr;
    MenuLayoutBox* layout = nullptr;
    engine::Label* nameLabel = nullptr;
    UIPSDBubbleText* bubble = nullptr;
    engine::Color3B colour{250, 250, 250};
    std::map<int, GuiBuff*> buffs;
    MenuLayoutBox* buffRow = nullptr;
};
