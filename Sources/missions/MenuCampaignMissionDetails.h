// The panel of one campaign mission that slides up over the mission map: the
// chapter's name, the mission's number and story, its primary and secondary targets
// with their rewards, and the start button that launches the mission's offline
// battle. A tap outside, the close button and the back key close it alike. Owned by
// the mission map it is added to; lives until closed or until the battle scene
// replaces the scene. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Scene.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

namespace engine {
class LayerColor;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace engine
class ButtonSimple;
class ButtonStart;
class MenuLayoutBox;

class MenuCampaignMissionDetails : public engine::Scene, public BackButtonHandler {
public:
    static constexpr float kPanelWidth = 700.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr uint8_t kDarkOpacity = 120;
    static constexpr uint8_t kDarkShownOpacity = 200;
    // The loading dialog stays this long before the battle is built.
    static constexpr float kLaunchDelaySeconds = 0.5f;
    static constexpr float kBattleFadeSeconds = 1.0f;
    static constexpr int kOfflineController = 0;
    static constexpr int kLastTutorialStep = 16;
    static constexpr const char* kStageName = "MissionCampaignStage";
    static constexpr const char* kPanelImage = "menu_rounded_box.png";
    static constexpr const char* kSectionImage = "menu_box_stroke.png";
    static constexpr const char* kCloseImage = "menu_button_close.png";
    static constexpr const char* kCloseSelectedImage = "menu_button_close_sel.png";
    static constexpr const char* kStampImage = "menu_kelvarra_stamp.png";
    static constexpr const char* kCloseSound = "sounds/ui/light_typing.ogg";
    static constexpr const char* kAlarmSound = "sounds/ui/battle_alarm.ogg";
    static constexpr const char* kTutorialArrowName = "tutorialArrow";
    // Critical levels of a mission's ships.
    static constexpr int kPrimaryTarget = 1;
    static constexpr int kSecondaryTarget = 2;
    // The resource type of experience.
    static constexpr int kXPResource = 5;

    // Autoreleased, or null.
    static MenuCampaignMissionDetails* create(int nation, int chapter, int mission = 1);
    ~MenuCampaignMissionDetails() override;
    std::string getDescription() const override;

    // The start button stays off while an online battle is being joined.
    void update(float dt) override;
    bool backButtonPressed() override;
    void btnStartTapped(engine::Ref* sender);
    // Every button off, the slide down and fade, then the panel removes itself. Only
    // the first call acts.
    void closeMenu();
    bool isClosing() const { return _closing; }

    // The ship rows of `level` counted by side and class: one label per class, the
    // player's side first in green, then the enemy in red.
    static MenuLayoutBox* getMissionTargets(int level, const std::vector<VariantMap>& ships);

    int getNation() const { return _nation; }
    int getChapter() const { return _chapter; }
    int getMission() const { return _mission; }
    ButtonStart* getStartButton() const { return _startButton; }
    ButtonSimple* getCloseButton() const { return _closeButton; }
    engine::ui::Button* getOutsideButton() const { return _outsideButton; }
    engine::LayerColor* getDarkLayer() const { return _darkLayer; }
    engine::Node* getContentNode() const { return _contentNode; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    // The scroll view's column: name, stage, story, primary, secondary, stamp.
    MenuLayoutBox* getTextBox() const { return _textBox; }

protected:
    MenuCampaignMissionDetails(int nation, int chapter, int mission);
    bool init() override;
    void runScene();
    virtual void addTextToScroll(engine::ui::ScrollView* scroll);
    // The boxed section of the primary or secondary targets and their rewards.
    engine::Node* createTargetSection(int level, float width, const VariantMap& mission,
                                      const std::vector<VariantMap>& ships) const;
    engine::Node* createRewardFooter(int level, float width, const VariantMap& mission) const;
    void runBattleMission(int nation, int chapter, int mission);
    void checkForTutorial();

    engine::Size _windowSize;
    float _panelWidth = kPanelWidth;
    engine::Node* _contentNode = nullptr;
    engine::LayerColor* _darkLayer = nullptr;
    engine::ui::Button* _outsideButton = nullptr;
    ButtonSimple* _closeButton = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    MenuLayoutBox* _textBox = nullptr;
    int _nation;
    int _chapter;
    int _mission;
    ButtonStart* _startButton = nullptr;
    bool _closing = false;
};
