// The details of one operation over its screen: a dark overlay with one page per stage
// reached so far (swiped or chosen by its dot), each telling the stage's story, its
// targets and, for the newest stage, its reward, or that the stage is completed. The
// start button sails into the selected stage with the player's ship of the class: the
// active one when it is of the class, else the only one, else the one the player
// picks; the ship's condition and fuel are checked on the first start only. Added by
// the operations screen as its child; lives until closed or until the battle scene
// replaces the scene. Engine thread; reference-counted node.
#pragma once

#include "engine/Layer.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

class MenuLayoutBox;

namespace engine {
class Sprite;
namespace ui {
class Button;
class PageView;
class Widget;
} // namespace ui
} // namespace engine

class MenuOperationDetails : public engine::LayerColor, public BackButtonHandler {
public:
    static constexpr int kStartButtonZ = 10;
    // The page view's event of a moved container, which selects nothing.
    static constexpr int kContainerMovedEvent = 9;
    static constexpr float kLaunchDelay = 0.5f;
    static constexpr float kTransitionSeconds = 1.0f;
    static constexpr int kLastTutorialStep = 16;
    static constexpr const char* kLaunchKey = "launch";
    static constexpr const char* kBattleAlarm = "sounds/ui/battle_alarm.ogg";

    // Autoreleased, or null; `shipClass` is an EShipClass of 0 to 5.
    static MenuOperationDetails* create(int shipClass);

    using engine::LayerColor::init;
    virtual bool init(int shipClass);
    std::string getDescription() const override;
    void update(float dt) override;
    // Closes the overlay; the key is handled.
    bool backButtonPressed() override;
    void btnCloseTapped(engine::Ref* sender);

    // The stage the tutorial plays in this operation, or -1.
    int getTutorialMission() const;
    // The class's photo, or null (logged) for another class.
    static engine::Sprite* createClassSprite(int shipClass);
    // One label per class of the rows of critical `level`: the player's side first, in
    // green, then the enemy, in red.
    static MenuLayoutBox* getMissionTargets(int level, const std::vector<VariantMap>& ships);

    void setPageIndicatorSelected(int index);
    void scrollViewEvent(engine::Ref* view, int event);
    void btnPageTapped(engine::Ref* sender);
    void btnStartTouched(engine::Ref* sender);
    void runBattleMission();

    int getShipClass() const { return _shipClass; }
    int getCurrentStage() const { return _currentStage; }
    int getSelectedIndicator() const { return _selectedIndicator; }
    int getReachedStage() const { return _reachedStage; }
    bool isConditionCheckDone() const { return _conditionCheckDone; }
    engine::ui::PageView* getPageView() const { return _pageView; }
    engine::ui::Button* getStartButton() const { return _startButton; }
    const std::vector<engine::ui::Button*>& getPageIndicators() const { return _pageIndicators; }

protected:
    MenuOperationDetails() = default;

private:
    engine::ui::Widget* createContentDetails(int stage);
    engine::Node* createPanel(int stage, const VariantMap& row);
    engine::Node* createBody(int stage, const VariantMap& row);
    engine::Node* drawReward(const VariantMap& row);
    void createPageIndicators(int pages);
    void createStartButton();
    void checkForTutorial();
    void launch();
    void close();

    engine::Size _windowSize;
    engine::Rect _workArea;
    engine::ui::PageView* _pageView = nullptr;
    int _shipClass = 0;
    int _currentStage = 0;
    int _selectedIndicator = -1;
    int _reachedStage = 0;
    bool _conditionCheckDone = false;
    engine::ui::Button* _startButton = nullptr;
    std::vector<engine::ui::Button*> _pageIndicators;
};
