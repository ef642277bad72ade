// The HUD's arrow at the screen edge towards one ship out of view: it points at the
// ship, carries the ship's class and star on the screen side, and a speech bubble
// for signal-lamp messages. It colours itself by team, hides while its ship is on
// screen and removes itself from the HUD once its ship has left the registry (the
// HUD then releases it). Child of the HUD at z 11, retained by it; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BattleScene;
class MenuLayoutBox;
class Ship;
class UIPSDBubbleText;

class GuiShipIndicatorArrow : public engine::Node {
public:
    // Autoreleased, or null when the registry has no such ship.
    static GuiShipIndicatorArrow* create(BattleScene* scene, int shipID);
    ~GuiShipIndicatorArrow() override;

    void updateIndicatorColor();
    // Replaces the bubble's message; it hides itself after `seconds` (none for 0).
    void showMessage(const std::string& text, float seconds);

    int getShipID() const { return shipID; }
    // The bubble's text, or empty when no message shows.
    std::string getMessage() const;
    UIPSDBubbleText* getBubble() const { return bubble; }
    engine::Sprite* getArrow() const { return arrow; }
    MenuLayoutBox* getLayout() const { return layout; }
    engine::Label* getClassLabel() const { return classLabel; }
    const engine::Color3B& getColour() const { return colour; }

    void update(float dt) override;

protected:
    using engine::Node::init;
    GuiShipIndicatorArrow() = default;
    bool init(BattleScene* owner, int id);

private:
    MenuLayoutBox* createLayoutClassStar(Ship* ship);
    void updateArrowMode(engine::Vec2 p, const engine::Vec2& halfView);

    BattleScene* scene = nullptr;
    int shipID = -1;
    UIPSDBubbleText* bubble = nullptr;
    engine::Size layoutSize;
    engine::Size arrowHalfSize;
    engine::Sprite* arrow = nullptr;
    MenuLayoutBox* layout = nullptr;
    engine::Label* classLabel = nullptr;
    engine::Color3B colour{250, 250, 250};
};
