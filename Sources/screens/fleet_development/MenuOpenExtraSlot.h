// The popup that opens one more equipment slot on a ship from the random draw,
// laid out from "menu_psd/menu_open_extra_slot.xml": the ship cards of exactly the
// ship's type it will spend (chosen in the account's order), the count and the gold
// price. The equipment screen owns it as its child "buyExtraSlotPopup". Engine
// thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

#include <string>
#include <vector>

class ButtonPrice;
class MenuLayoutBox;

namespace engine {
class Label;
namespace ui {
class ScrollView;
} // namespace ui
} // namespace engine

class MenuOpenExtraSlot : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_open_extra_slot.xml";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuOpenExtraSlot* create(int shipID);
    ~MenuOpenExtraSlot() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    virtual bool init();

    // Sends the purchase with the chosen cards and closes.
    void btnOpenTapped();

    int getCardsNeeded() const { return _cardsNeeded; }
    const std::vector<int>& getChosenCardIDs() const { return _chosenIDs; }
    engine::ui::ScrollView* getScroll() const { return _scroll; }
    ButtonPrice* getPriceButton() const { return _priceButton; }

protected:
    explicit MenuOpenExtraSlot(int shipID) : _shipID(shipID) {}

private:
    void updateShipCardsScroll();
    void updateShipCardsCount();

    int _shipID = 0;
    int _shipType = 0;
    int _shipClass = 0;
    int _shipGrade = 0;
    int _cardsNeeded = 0;
    engine::ui::ScrollView* _scroll = nullptr;
    ButtonPrice* _priceButton = nullptr;
    engine::Label* _countLabel = nullptr;
    std::vector<int> _chosenIDs;
};
