// A small self-built equipment-upgrade button (64x64): the item's icon, its level
// number, the steel and gold price, and a progress bar with the time left while it
// is being built. Six states tint it: 0 locked, 1 buyable, 2 building, 3 built,
// 4 installed, 5 refused. Created by the equipment screens; engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/ButtonSimple.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine
class MenuLayoutBox;

class ButtonEquipUpgrade : public ButtonSimple {
public:
    enum State { Locked = 0, Buyable = 1, Building = 2, Built = 3, Installed = 4, Refused = 5 };

    static constexpr float kSize = 64.0f;
    static constexpr const char* kAtlas = "menu/menu_equip_small_items.plist";

    // Autoreleased, or null. `itemMap` holds "ItemType", "Steel" and "Gold".
    static ButtonEquipUpgrade* create(const VariantMap& itemMap, int index);

    using ButtonSimple::init;
    virtual bool init(const VariantMap& itemMap, int index);
    std::string getDescription() const override;

    void setState(int state);
    // Colours each price by whether the player can pay it when it appears.
    void setPriceVisible(bool visible);
    void setProgress(float percent);
    void setTime(int seconds);
    void createPrice();

    int getState() const { return state; }
    engine::Label* getSteelLabel() const { return steelLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::ProgressTimer* getProgressTimer() const { return progressTimer; }
    MenuLayoutBox* getPriceBox() const { return priceBox; }
    engine::Sprite* getIcon() const { return icon; }
    engine::Sprite* getIconGrey() const { return iconGrey; }

protected:
    ButtonEquipUpgrade() = default;

private:
    void buildIcons();
    void buildProgress();
    engine::Label* addPrice(const char* markFrame, int amount);

    int index = 0;
    int state = 0;
    int itemType = 0;
    int steelPrice = 0;
    int goldPrice = 0;
    float progress = 0.0f;
    int timeLeft = 0;
    engine::Sprite* icon = nullptr;
    engine::Sprite* iconGrey = nullptr;
    MenuLayoutBox* priceBox = nullptr;
    engine::ProgressTimer* progressTimer = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* steelLabel = nullptr;
    engine::Label* goldLabel = nullptr;
};
