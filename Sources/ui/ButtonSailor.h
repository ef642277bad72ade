// A crew member's button on the crew screen: the sailor-type portrait, four level
// stars, the experience or training bar with its bubble, the ready bubble and, at the
// master level, the "+5%" panel. While training it counts the time down once a
// second and brightens the portrait as the training proceeds. The crew screen sets
// and reads the public fields. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "ui/ButtonSimple.h"

namespace engine {
class LayerColor;
class ProgressTimer;
class Sprite;
} // namespace engine
class MenuBubbleText;
class MenuLayoutBox;

class ButtonSailor : public ButtonSimple {
public:
    static constexpr int kStars = 4;
    static constexpr int kMasterLevel = 4;
    // Up to this level the experience bar is shown; from the next on experience no
    // longer counts toward a level.
    static constexpr int kLastBarLevel = 2;
    static constexpr int kLastXPLevel = 3;
    // Experience is kept in seconds of play and shown in minutes.
    static constexpr int kXPPerShownUnit = 60;
    static constexpr float kUpdateInterval = 1.0f;
    static constexpr const char* kUpdateKey = "updateProgress";

    // Autoreleased, or null.
    static ButtonSailor* create(int value, int sailorType, int level, int xpCollected, bool training);
    ~ButtonSailor() override;

    using ButtonSimple::init;
    virtual bool init(int value, int sailorType, int level, int xpCollected, bool training);
    std::string getDescription() const override;

    void setLevel(int level);
    void setTraining(bool training);
    void setActive(bool active);
    void updateProgress(float dt);
    // The ready effect is not shown on this button.
    void showReadyTrainingEffect(bool show);

    int getLevel() const { return level; }
    bool isActive() const { return active; }
    engine::ProgressTimer* getProgressTimer() const { return progressTimer; }
    engine::Sprite* getBarBack() const { return barBack; }
    MenuBubbleText* getReadyBubble() const { return readyBubble; }
    MenuBubbleText* getProgressBubble() const { return progressBubble; }
    engine::Sprite* getPortrait() const { return portrait; }
    engine::LayerColor* getMasterMark() const { return masterMark; }
    MenuLayoutBox* getStars() const { return stars; }

    int sailorType = 0;
    bool training = false;
    int xpRequired = 0;
    int trainingTime = 0;
    int xpCollected = 0;
    bool ready = false;
    float trainingTimeLeft = 0.0f;
    // Kept here by the crew screen for its own use.
    int value = 0;
    int nextTrainingTime = 0;
    int upgradeStep = 1;
    int upgradeSlot = 0;
    int upgradeCost = 0;
    int promotionCost = 0;
    int masterCost = 0;

protected:
    ButtonSailor() = default;

private:
    void buildStars();
    void buildBar();
    void buildBubbles();
    void buildMasterMark();
    void updateBarVisibility();
    void setPortraitTint(int grey);
    void showTraining();
    void showExperience();

    engine::ProgressTimer* progressTimer = nullptr;
    engine::Sprite* barBack = nullptr;
    MenuBubbleText* readyBubble = nullptr;
    engine::Sprite* portrait = nullptr;
    engine::LayerColor* masterMark = nullptr;
    MenuBubbleText* progressBubble = nullptr;
    MenuLayoutBox* stars = nullptr;
    int level = -1;
    bool active = false;
};
