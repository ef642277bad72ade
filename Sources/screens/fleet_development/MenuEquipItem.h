// The dialog about one level of one equipment line of the active ship: the item's
// picture, its parameters against the item the ship has in that place now, and one
// bottom control saying what the player can do (buy the level, mount it, or why
// neither). Built once from the account's state when opened; the equipment screen
// owns it as its child "menu_item". Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSimple.h"

#include <string>
#include <vector>

class MenuLayoutBox;

class MenuEquipItem : public MenuSimple {
public:
    static constexpr const char* kAtlas = "menu/menu_equip_big_items.plist";
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 200.0f;
    static constexpr float kPictureBoxSize = 256.0f;
    static constexpr float kRowWidth = 500.0f;
    static constexpr float kRowHeight = 30.0f;

    // What the bottom of the dialog offers, from the line's state alone.
    enum class BottomControl {
        AnotherUpgrading,     // red "LS_ANOTHER_EQUIPMENT_UPGRADING"
        InsufficientSlots,    // red "LS_EQUIPMENT_INSUFFICIENT_SLOTS"
        Upgrade,              // steel price button "LS_UPGRADE"
        RequiredOnPrevLevels, // red "LS_EQUIPMENT_REQUIRED_ON_PREV_LEVELS"
        Ok,                   // "LS_BUTTON_OK"
        Set                   // equipment-slot price button "LS_EQUIPMENT_SET"
    };

    // Autoreleased, or null. `lineLevel` is the line's level bought so far,
    // `currentLevel` its mounted level, `freeSlots` the ship's free equipment slots.
    static MenuEquipItem* createWith(int line, int level, int lineLevel, int currentLevel, int freeSlots);
    ~MenuEquipItem() override;
    std::string getDescription() const override;

    // The control for a level of a line; `upgrading` says whether any line of the
    // ship is being upgraded now.
    static BottomControl chooseBottomControl(int level, int lineLevel, int currentLevel, int freeSlots, bool upgrading);
    // Slots the mounting of `level` over `currentLevel` takes.
    static int slotsToSet(int level, int currentLevel) { return level - currentLevel; }

    // The dialog shows the state of its creation: nothing to refresh.
    void updateInfo();

    // Buys the level: steel first (or the offer of the missing steel), then gold.
    void btnBuyTapped();
    // Mounts the level.
    void btnSetTapped();
    // Buys the steel still missing for the price.
    void buyMissingSteelRequest();
    // The same for any steel price; what the offer of the missing steel runs, as it
    // outlives the dialog.
    static void buyMissingSteel(int price);

    int getLine() const { return _line; }
    int getLevel() const { return _level; }
    int getItemType() const { return _itemType; }
    int getItemTRVQ() const { return _itemTRVQ; }
    int getSteelPrice() const { return _steelPrice; }
    int getGoldPrice() const { return _goldPrice; }
    BottomControl getBottomControl() const { return _bottomControl; }
    const std::string& getFrameName() const { return _frameName; }
    const std::vector<engine::Node*>& getParameterRows() const { return _rows; }

protected:
    MenuEquipItem() = default;

    virtual bool initWith(int line, int level, int lineLevel, int currentLevel, int freeSlots);

private:
    void readItem();
    engine::Node* createPicture(int lineLevel);
    engine::Node* createInstallTime();
    void createBottom(int lineLevel, int currentLevel, int freeSlots);
    // A message when the depot cannot hold the price, else the offer of the missing
    // steel for gold.
    void showMissingSteel(int price, int steel);
    void fillItemParameters(MenuLayoutBox* box, int currentLevel);
    int compareTRVQ(int currentLevel) const;

    int _line = 0;
    int _level = 0;
    int _shipID = 0;
    VariantMap _shipData;
    VariantVector _lines;
    VariantMap _item;
    int _itemType = 0;
    int _itemTRVQ = 0;
    int _steelPrice = 0;
    int _goldPrice = 0;
    int _buildTime = 0;
    std::string _headerText;
    std::string _frameName;
    BottomControl _bottomControl = BottomControl::Ok;
    std::vector<engine::Node*> _rows;
};
