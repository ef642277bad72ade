// The ship store: the active nation's shop ships one card each (MenuPlayerShipInfo) in
// one horizontal list per ship class, six switches for the basic classes, and under
// them the parameter panel comparing the card in the middle with the active ship. A
// full screen of type 5, opened from the harbour and by the screen factory; the account
// refreshes the open one through _instance and adds its messages to it.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

#include <array>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
class Widget;
} // namespace ui
} // namespace engine
class ButtonToggle;
class MenuBottomInfo;
class MenuLayoutBox;
class MenuPlayerShipInfo;

class MenuShopShip : public MenuSceneLayer {
public:
    static constexpr Type kType = 5;
    // One list per ship class (variants included), switches for the six basic ones.
    static constexpr int kClassCount = 19;
    static constexpr int kSwitchCount = 6;
    static constexpr float kCardSpacing = 600.0f;
    static constexpr float kListHeight = 280.0f;
    static constexpr float kPanelHolderHeight = 180.0f;
    static constexpr int kTopInfoZ = 2;
    // The tutorial step at which the store is first shown, and the last one that sends
    // the player back.
    static constexpr int kTutorialFirstStep = 0;
    static constexpr int kTutorialLastBackStep = 16;
    static constexpr int kTutorialAnalyticsStage = 12;

    // The open ship store, or null.
    static MenuShopShip* _instance;

    // Autoreleased, or null.
    static MenuShopShip* create();
    std::string getDescription() const override;
    ~MenuShopShip() override;

    bool init() override;
    void update(float dt) override;
    void onCurrent() override;

    // Every card from the account again, then the tutorial.
    void updateInfo();
    void btnShipClassClick(engine::Ref* sender);
    void changeScroll(int shipClass, ButtonToggle* button);
    void checkForTutorial();

    // The card in the middle of a list of `count` cards whose content sits at `contentX`;
    // -1 for an empty list.
    static int middleCardIndex(float contentX, int count);

    int getShownClass() const { return _shownClass; }
    engine::ui::ScrollView* getScrollView(int shipClass) const;
    const std::vector<MenuPlayerShipInfo*>& getCards(int shipClass) const;
    // Null while the shown list is empty.
    MenuPlayerShipInfo* getMiddleCard() const { return _middleCard; }
    MenuBottomInfo* getBottomInfo() const { return _bottomInfo; }
    ButtonToggle* getSwitch(int shipClass) const;
    engine::ui::Widget* getListContainer() const { return _listContainer; }

private:
    friend class MenuSceneLayer;
    MenuShopShip();

    void runScene();
    void initSwitches();
    ButtonToggle* createSwitchButton(const std::string& titleKey, int shipClass);
    void createScrollView();
    void createBottomInfo();
    void showBottomInfo(int shipType);
    static int activeShipType();

    std::array<engine::ui::ScrollView*, kClassCount> _scrollViews{};
    std::array<std::vector<MenuPlayerShipInfo*>, kClassCount> _cards;
    int _shownClass = 0;
    std::array<ButtonToggle*, kSwitchCount> _switches{};
    ButtonToggle* _switchOn = nullptr;
    MenuLayoutBox* _switchBox = nullptr;
    MenuPlayerShipInfo* _middleCard = nullptr;
    float _pageWidth = kCardSpacing;
    int _firstShipType = 0;
    MenuBottomInfo* _bottomInfo = nullptr;
    engine::Node* _bottomHolder = nullptr;
    engine::ui::Widget* _listContainer = nullptr;
    MenuLayoutBox* _layout = nullptr;
};
