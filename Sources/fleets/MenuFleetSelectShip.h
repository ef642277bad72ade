// The popup in which the user picks one ship out of a list the server sent (a fleet
// member's ships, or the player's own for a city's defence), browsed by nation and by
// basic class with the number of ships on each toggle. Classes may be limited to how
// many more of them may be picked; a class with no room left is disabled. Ships that
// cannot sail are shown disabled with the reason; a ship guarding a city says so and
// can still be picked. A pick hands the ship's map (with "FrameName", "Nation", "Class"
// and "Grade" added) to the selection callback and closes the popup. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Label;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;

class MenuFleetSelectShip : public MenuPopupPsd {
public:
    using SelectionCallback = std::function<void(const VariantMap& ship)>;
    using ClassCounts = std::map<EShipClass, int>;

    static constexpr const char* kLayoutPath = "menu_psd/menu_cw_select_ship.xml";
    static constexpr const char* kShipTemplate = "#scrollH/#button";
    static constexpr const char* kScrollName = "#scrollH";
    static constexpr float kSpacing = 10.0f;
    static constexpr int kDefaultNation = 1;
    static constexpr int kLastNation = 7;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuFleetSelectShip* createDefault(const VariantVector& ships, int currentShipID);
    static MenuFleetSelectShip* createWithLimits(const VariantVector& ships, int currentShipID,
                                                 const ClassCounts& limits);
    static MenuFleetSelectShip* create(const std::string& layout, const VariantVector& ships, int currentShipID,
                                       const ClassCounts& limits);
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    virtual bool init(const std::string& layout, const VariantVector& ships, int currentShipID,
                      const ClassCounts& limits);

    void setSelectionCallback(const SelectionCallback& callback) { _selectionCallback = callback; }
    // Shows n, red below 1 and white otherwise; nothing for a missing label.
    static void setCountLimit(engine::Label* label, int n);

    bool isNationEnabled(int nation) const;
    bool isShipClassEnabled(int nation, EShipClass shipClass) const;
    // The largest int for a class without limit.
    int getShipCountLimit(EShipClass shipClass) const;
    void setNationAndShipClass(int nation, EShipClass shipClass);
    void updateShipsScroll();
    ButtonSimple* createShipButton(const VariantMap& ship);

    void btgNationTapped(engine::Ref* sender);
    void btnShipClassTapped(engine::Ref* sender);
    void btnShipTapped(engine::Ref* sender);

    const VariantVector& getShips() const { return _ships; }
    int getNation() const { return _nation; }
    EShipClass getShipClass() const { return _shipClass; }
    ButtonToggle* getNationButton(int nation) const;
    ButtonToggle* getShipClassButton(EShipClass shipClass) const;
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }

protected:
    MenuFleetSelectShip() = default;

private:
    void addShipData();
    void createNationToggles();
    void createClassButtons();
    void showLimits();
    void chooseStart(int currentShipID);
    int countOf(int nation, int shipClass) const;

    VariantVector _ships;
    std::map<int, int> _nationCounts;
    std::map<int, std::map<int, int>> _nationClassCounts;
    std::map<int, ButtonToggle*> _nationButtons;
    std::map<EShipClass, ButtonToggle*> _shipClassButtons;
    ClassCounts _limits;
    int _nation = 0;
    EShipClass _shipClass = SHIP_CLASS_DD;
    SelectionCallback _selectionCallback;
    engine::ui::ScrollView* _scrollView = nullptr;
};
