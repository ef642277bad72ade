// The viewer's ship chooser: the ships of the game data filtered by nation and by
// basic class (or by the support filter, which gathers transports, land units,
// torpedo boats and garrisons), with the count of each on its toggle; a tap on a
// ship hands its row to the selection callback. Its back button rebuilds the viewer
// screen. Pushed by the viewer screen. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;

class MenuViewerSelectShip : public MenuPsdSceneLayer {
public:
    using SelectionCallback = std::function<void(const VariantMap& ship)>;

    static constexpr Type kType = 33;
    static constexpr const char* kLayoutPath = "menu_psd/menu_viewer_select_ship.xml";
    static constexpr const char* kShipTemplate = "CONTENT/#scrollW_#fullWidth/#button";
    static constexpr const char* kScrollName = "#scrollW_#fullWidth";
    // The filter of the basic classes 6 to 12.
    static constexpr int kSupportClass = 19;
    static constexpr int kShipsPerColumn = 2;
    static constexpr float kSpacing = 10.0f;
    // The nation and class shown without a known ship.
    static constexpr int kDefaultNation = 1;

    static MenuViewerSelectShip* _instance;

    // Autoreleased, or null.
    static MenuViewerSelectShip* create(const std::vector<VariantMap>& ships, int serial);
    ~MenuViewerSelectShip() override;

    using MenuPsdSceneLayer::init;
    virtual bool init(const std::vector<VariantMap>& ships, int serial);
    std::string getDescription() const override;

    void setSelectionCallback(const SelectionCallback& callback) { _selectionCallback = callback; }
    void setNationAndShipClass(int nation, int shipClass);
    void updateShipsScroll();
    ButtonSimple* createShipButton(const VariantMap& ship);
    // The first row of that serial, or null.
    const VariantMap* findShipByTRVQ(int serial) const;
    ButtonToggle* getNationButton(int nation) const;
    ButtonToggle* getShipClassButton(int shipClass) const;

    void btgNationTapped(engine::Ref* sender);
    void btnShipClassTapped(engine::Ref* sender);
    void btnShipTapped(engine::Ref* sender);

    int getNation() const { return _nation; }
    int getShipClass() const { return _shipClass; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }

    // The filter a basic class falls under: itself, or the support filter.
    static int filterOfBasicClass(int basicClass);

private:
    friend class MenuSceneLayer;
    MenuViewerSelectShip();

    void countShips();
    void createNationToggles();
    void createClassToggles();
    int countOf(int nation, int shipClass) const;

    std::vector<VariantMap> _ships;
    std::map<int, ButtonToggle*> _nationButtons;
    std::map<int, ButtonToggle*> _shipClassButtons;
    int _nation = kDefaultNation;
    int _shipClass = 0;
    SelectionCallback _selectionCallback;
    engine::ui::ScrollView* _scrollView = nullptr;
    std::map<int, int> _nationCounts;
    std::map<int, std::map<int, int>> _nationClassCounts;
};
