// Drives one equipment-level button of a layout file: its cover for the state, the
// item's icon, the steel price or the time left, and the upgrade progress. A plain
// object bound to the layout's button, which keeps a plain pointer to it as its user
// data; the equipment screen that creates it owns it. A part the layout lacks is left
// out of every step. Engine thread.
#pragma once

#include "foundation/Variant.h"

namespace engine {
class Label;
class Node;
namespace ui {
class LoadingBar;
}
} // namespace engine
class ButtonSimple;

class ButtonEquipmentUpgrade {
public:
    // How the equipment screen marks a level.
    enum State : int { Locked = 0, Buyable = 1, Building = 2, Built = 3, Installed = 4 };

    static constexpr int kIconZ = 10;

    ButtonEquipmentUpgrade(ButtonSimple* button, int line, int level);
    ButtonEquipmentUpgrade(const ButtonEquipmentUpgrade&) = delete;
    ButtonEquipmentUpgrade& operator=(const ButtonEquipmentUpgrade&) = delete;

    // `itemMap` holds "ItemType" and "Steel"; the icon of the item type replaces the
    // button's "ICON".
    void init(const VariantMap& itemMap);
    void setState(int state);
    void setProgress(float percent);
    void setTime(int seconds);

    ButtonSimple* getButton() const { return button; }
    int getLine() const { return line; }
    int getLevel() const { return level; }
    int getItemType() const { return itemType; }
    int getSteelPrice() const { return steelPrice; }
    int getState() const { return state; }
    float getProgress() const { return progress; }
    int getTimeLeft() const { return timeLeft; }

private:
    void showPriceOrTime();

    ButtonSimple* button;
    engine::Node* black = nullptr;
    engine::Node* yellow = nullptr;
    engine::Node* green = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::ui::LoadingBar* progressBar = nullptr;
    int line;
    int level;
    int itemType = 0;
    int steelPrice = 0;
    int state = Locked;
    float progress = 0.0f;
    int timeLeft = 0;
};
