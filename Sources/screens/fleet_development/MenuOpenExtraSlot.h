// The popup that opens one more equipment slot on a ship from the random draw,
// laid out from "menu_psd/menu_open_extra_slot.xml": the ship cards of exactly the
// ship's type it will spend (chosen in the account's order), the count and the gold
// price. The equipment screen owns it as its child "buyExtraSlotPopup". Engine
// thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

#include <initializer_list>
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
    bool init() override;

    // Sends the purchase with the chosen cards and closes.
    void btnOpenTapped();

    // ---- Shared with the hull strength popup.
    // The node a path of names leads to: each step takes a direct child of that name,
    // else the first one further down; null when a step finds nothing.
    static engine::Node* findPath(engine::Node* root, std::initializer_list<const char*> names);
    static void setPathText(engine::Node* root, std::initializer_list<const char*> names, const std::string& text);
    // Fills a copy of a card template with the ship of `shipType` and the card's grade.
    static void fillShipCard(engine::Node* card, int shipType, int grade);
    // Lays the box out and centres it in the scroll view's content, which is as wide
    // as the box or the view, whichever is wider, and as high as the view.
    static void placeInScroll(engine::ui::ScrollView* scroll, MenuLayoutBox* box);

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
