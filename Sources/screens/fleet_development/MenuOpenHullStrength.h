// The popup that raises a ship's hull strength by one step, laid out from
// "menu_psd/menu_open_hull_strength.xml": the hull now and after the step, and the
// ship cards of the ship's nation, basic class and grade, of which the player picks
// as many as the step needs. The equipment screen owns it as its child
// "strengthPopup". Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

#include <set>
#include <string>
#include <vector>

class ButtonPrice;

namespace engine {
class Label;
namespace ui {
class ScrollView;
class Widget;
} // namespace ui
} // namespace engine

class MenuOpenHullStrength : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_open_hull_strength.xml";
    static constexpr int kMaxStrength = 10;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuOpenHullStrength* create(int shipID);
    ~MenuOpenHullStrength() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;

    // A tap on a card toggle: off selects it while fewer than needed are selected,
    // on deselects it.
    void tglShipCardTapped(engine::Ref* sender);
    void selectShipCard(int cardID);
    void deselectShipCard(int cardID);
    // Sends the step with the selected cards in ascending order and closes.
    void btnUpgradeTapped();

    int getCardsNeeded() const { return _cardsNeeded; }
    const std::set<int>& getSelectedCardIDs() const { return _selectedIDs; }
    const std::vector<engine::ui::Widget*>& getCardToggles() const { return _toggles; }
    engine::ui::ScrollView* getScroll() const { return _scroll; }
    ButtonPrice* getPriceButton() const { return _priceButton; }

protected:
    explicit MenuOpenHullStrength(int shipID) : _shipID(shipID) {}

private:
    void updateShipCardsScroll();
    void updateShipCardsCount();
    engine::ui::Widget* findToggle(int cardID) const;

    int _shipID = 0;
    int _shipType = 0;
    int _shipClass = 0;
    int _shipGrade = 0;
    int _cardsNeeded = 0;
    engine::ui::ScrollView* _scroll = nullptr;
    ButtonPrice* _priceButton = nullptr;
    engine::Label* _countLabel = nullptr;
    std::vector<engine::ui::Widget*> _toggles;
    std::set<int> _selectedIDs;
};
