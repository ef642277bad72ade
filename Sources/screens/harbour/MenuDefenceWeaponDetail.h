// The detail screen of the harbour's defence weapons: a horizontally paged view with
// one page per weapon (picture, name, battle figures, description) over the
// coastline, and a bottom bar that offers the next upgrade for steel, shows a running
// upgrade with its time left and a finish-now price in gold, or nothing at the last
// level. Only one weapon of a harbour is upgraded at a time, and never beyond the
// defence command's level. The account model refreshes the bar of the live screen
// after the server answers an upgrade or a finish. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "player/EDefenceWeaponType.h"
#include "screens/harbour/MenuDefenceWeaponArt.h"
#include "ui/MenuSceneLayer.h"

#include <array>
#include <vector>

class ButtonPrice;
class MenuLayoutBox;

namespace engine {
class Label;
class LayerGradient;
namespace ui {
class Button;
class Layout;
class PageView;
class Widget;
} // namespace ui
} // namespace engine

class MenuDefenceWeaponDetail : public MenuSceneLayer {
public:
    static constexpr Type kType = 21;
    static constexpr int kPageCount = MenuDefenceWeaponArt::kWeaponCount;
    static constexpr int kTopInfoZ = 10;
    static constexpr int kDialogZ = 15;
    static constexpr float kBarHeight = 100.0f;
    static constexpr const char* kStatusTimerKey = "upgradeStatus";

    struct Page {
        EDefenceWeaponType type = DEFENCE_WEAPON_NONE;
        int index = 0;
        engine::ui::Widget* widget = nullptr;
    };

    // The open detail screen, or null.
    static MenuDefenceWeaponDetail* _instance;

    // Autoreleased and opened on the page of `type` (the first page for a type that
    // is not a weapon), or null.
    static MenuDefenceWeaponDetail* create(EDefenceWeaponType type);
    ~MenuDefenceWeaponDetail() override;
    std::string getDescription() const override;

    using MenuSceneLayer::init;
    bool init(EDefenceWeaponType type);

    // The bar of the current page: page dot, price buttons, status band and text.
    void updateBottomBar();
    Page* getPage(EDefenceWeaponType type);
    void updatePage(Page* page);
    void updateCurrPage();
    void setPageIndicatorSelected(int index);

    void pageViewEvent(engine::Ref* sender, int event);
    void btnPageTapped(engine::Ref* sender);
    void btnLeftTouched();
    void btnRightTouched();
    void btnUpgradeTouched(engine::Ref* sender);
    void btnUpgradeFinishTouched(engine::Ref* sender);
    void btnUpgradeFinishNowTouched(engine::Node* sender);

    const Page* getCurrentPage() const { return _currentPage; }
    engine::ui::PageView* getPageView() const { return _pageView; }
    ButtonPrice* getUpgradeButton() const { return _upgradeButton; }
    ButtonPrice* getFinishButton() const { return _finishButton; }
    engine::Node* getStatusBand() const { return _statusBand; }
    engine::Label* getStatusLabel() const { return _statusLabel; }
    engine::ui::Button* getPageDot(int index) const;
    engine::ui::Layout* getBottomBar() const { return _bottomBar; }
    engine::ui::Button* getLeftArrow() const { return _leftArrow; }
    engine::ui::Button* getRightArrow() const { return _rightArrow; }

private:
    friend class MenuSceneLayer;
    MenuDefenceWeaponDetail();

    void runScene();
    void createBackground();
    void createPageView();
    void createBottomInfoBar();
    void createBarArrows();
    void createBarCentre();
    void createStatusBand(engine::Node* centre);
    void createPageDots();
    MenuLayoutBox* createLayoutInfoLine(const std::string& key, const std::string& value);
    engine::Node* createDefenceWeaponIcon(Page* page);
    engine::Node* createWeaponStatusInfo(Page* page);
    engine::Node* createWeaponDesc(Page* page);
    engine::Node* createWeaponName(Page* page);
    void addFigureLines(MenuLayoutBox* box, EDefenceWeaponType type, int level);
    void showUpgradeRunning(int timeLeft);
    void tickUpgradeStatus();

    engine::Node* _water = nullptr;
    engine::ui::PageView* _pageView = nullptr;
    std::array<Page, kPageCount> _pages{};
    Page* _currentPage = nullptr;
    std::vector<engine::Node*> _foam;
    engine::ui::Button* _leftArrow = nullptr;
    engine::ui::Button* _rightArrow = nullptr;
    engine::ui::Layout* _bottomBar = nullptr;
    ButtonPrice* _upgradeButton = nullptr;
    ButtonPrice* _finishButton = nullptr;
    engine::Node* _statusBand = nullptr;
    engine::Label* _statusLabel = nullptr;
    std::vector<engine::ui::Button*> _pageDots;
};
