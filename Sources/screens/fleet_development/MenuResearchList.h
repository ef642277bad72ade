// The ship card list: the active nation's ship cards grouped per ship type in one
// scroll list per basic class and one of the cards received within the last day, the
// selected card's ship in the info panel, and building the ship from its card or
// selling the card. The account's build and sale replies reach the open screen through
// _instance. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/EShipClass.h"
#include "ui/MenuSceneLayer.h"

#include <map>
#include <vector>

namespace engine {
class Ref;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class MenuLayoutTabs;
class MenuResearchShipInfo;

class MenuResearchList : public MenuSceneLayer {
public:
    // The research screens share the equipment screen's number.
    static constexpr Type kType = 6;
    // The key of the list of new cards, after the basic classes 0 to 5.
    static constexpr int kNewList = 19;
    // A card is new for a day after it was received.
    static constexpr int kNewCardSeconds = 86400;
    static constexpr int kPopupZ = 15;
    static constexpr float kListWidth = 280.0f;
    static constexpr float kInfoWidth = 520.0f;
    static constexpr float kGirlMessageSeconds = 10.0f;
    static constexpr const char* kEmptyName = "lblEmpty";
    static constexpr const char* kShipsName = "layShips";
    static constexpr const char* kCardName = "shipCard";

    struct ShipCardData {
        int type = 0;
        int time = 0;
        int count = 0;
    };

    // The open card list, or null.
    static MenuResearchList* _instance;

    // Autoreleased, or null.
    static MenuResearchList* create();
    ~MenuResearchList() override;
    MenuResearchList(const MenuResearchList&) = delete;
    MenuResearchList& operator=(const MenuResearchList&) = delete;

    bool init() override;
    void onCurrent() override;
    std::string getDescription() const override;

    // A card of `shipType` was built into its ship or sold.
    void handleDeleteShipCard(int shipType);

    // The taps, as the buttons make them.
    void touchShipCard(ButtonSimple* button);
    void btnSellTapped();
    void btnDoSellTapped();
    void btnBuildTapped();
    void btnDoBuildTapped();

    // The inner height of `view` becomes the larger of its own and `box`'s; the box is
    // centred across, and centred along when shorter than the view, else at the top.
    static void placeInScrollView(engine::ui::ScrollView* view, engine::Node* box);

    // Null for a key without a list.
    engine::ui::ScrollView* getScrollList(int key) const;
    // The card buttons of a list, top first.
    std::vector<ButtonSimple*> getCardButtons(int key) const;
    ButtonSimple* getCardButton(int key, int shipType) const;
    ButtonSimple* getSelectedCard() const { return _selected; }
    MenuResearchShipInfo* getShipInfo() const { return _shipInfo; }
    MenuLayoutTabs* getTabs() const { return _tabs; }

private:
    friend class MenuSceneLayer;
    MenuResearchList();

    using CardMap = std::map<int, ShipCardData>;

    void runScene();
    void createClassList();
    engine::ui::ScrollView* createShipScrollList(const CardMap& cards);
    ButtonSimple* createShipCard(int shipType, int count);
    void updateInnerScrollSize(engine::ui::ScrollView* view);
    void setSelectedShipCard(ButtonSimple* button);
    void createShipInfo(int shipType);
    void deleteShipFromScrollList(engine::ui::ScrollView* view, int shipType, bool isNewList);
    engine::ui::ScrollView* getVisibleScrollList() const;
    engine::Node* createBuildConfirmPopup();
    void checkForTutorial();

    ButtonSimple* _selected = nullptr;
    engine::Node* _infoHolder = nullptr;
    MenuResearchShipInfo* _shipInfo = nullptr;
    engine::Node* _listHolder = nullptr;
    MenuLayoutTabs* _tabs = nullptr;
    std::map<int, engine::ui::ScrollView*> _lists;
};
