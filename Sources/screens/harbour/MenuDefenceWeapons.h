// The overview of the harbour's eight defence weapons: the coastline over animated
// water and, at the bottom, a band of eight weapon cards in two rows, each with its
// picture, name, level and, while it is being upgraded, a progress bar. A card opens
// the detail screen on its weapon. A full screen pushed by the harbour fleet screen
// and restored by the screen factory; it counts as a harbour screen for the
// game-event effects. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "player/EDefenceWeaponType.h"
#include "screens/harbour/MenuDefenceWeaponArt.h"
#include "ui/MenuSceneLayer.h"

#include <array>
#include <vector>

namespace engine {
class Label;
class LayerColor;
class ProgressTimer;
namespace ui {
class Button;
}
} // namespace engine

class MenuDefenceWeapons : public MenuSceneLayer {
public:
    static constexpr Type kType = 20;
    static constexpr int kTopInfoZ = 3;

    struct Card {
        engine::ui::Button* button = nullptr;
        engine::Label* levelLabel = nullptr;
        engine::ProgressTimer* progress = nullptr;
    };

    // Autoreleased, or null.
    static MenuDefenceWeapons* create();
    std::string getDescription() const override;
    bool init() override;

    // Levels and upgrade progress of the cards, from the account.
    void updateUI(float dt);
    // Opens the detail screen on the weapon of the card (its tag).
    void btnWeaponTouched(engine::Ref* sender);

    // The card of a weapon type 1 to 8, or null.
    const Card* getCard(EDefenceWeaponType type) const;
    // The black band that holds the cards.
    engine::LayerColor* getCardBand() const { return _cardBand; }

private:
    friend class MenuSceneLayer;
    MenuDefenceWeapons();

    void createBackground();
    void createButtons();
    engine::ui::Button* createButton(EDefenceWeaponType type);
    engine::Sprite* createDefenceWeaponIcon(int type, int level);

    engine::Node* _water = nullptr;
    std::vector<engine::Node*> _foam;
    std::array<Card, MenuDefenceWeaponArt::kWeaponCount> _cards{};
    engine::LayerColor* _cardBand = nullptr;
};
