// One card of the daily quests window: the quest's description, the ship classes
// it counts battles of, its rewards, and either its progress bar with the time left
// or, once the target is reached, the button that claims the reward. Built from the
// account's quest map and the quest's game data, both copied; a quest the game data
// does not hold has no card. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

#include <string>

namespace engine {
class Label;
class LayerColor;
class ProgressTimer;
} // namespace engine
class ButtonTextGreen;

class QuestItem : public engine::Node {
public:
    // The cards fill the quests window's list less a margin.
    static constexpr float kWidth = 648.0f - 8.0f;
    static constexpr float kHeight = 140.0f;
    // The face leaves the background's shadow border around it.
    static constexpr float kFaceInset = 12.0f;
    static constexpr float kClassIconsScale = 0.8f;

    // Autoreleased, or null (logged) when the game data has no row for the quest.
    static QuestItem* create(const VariantMap& quest);
    ~QuestItem() override;

    using engine::Node::init;
    virtual bool init(const VariantMap& quest);
    std::string getDescription() const override;

    // The class icons: the single "all" icon when the quest counts every class,
    // otherwise two per row, scaled down once there are more than one.
    engine::Node* createLayoutClasses();
    // The class picture with its short name over its top.
    engine::Node* createSingleClassIcon(const std::string& frameName, const std::string& textKey);
    // Asks for the reward and closes the quests window.
    void btnRewardTapped(engine::Ref* sender);

    int getQuestID() const;
    const VariantMap& getQuest() const { return _quest; }
    const VariantMap& getQuestData() const { return _questData; }
    engine::LayerColor* getFace() const { return _face; }
    ButtonTextGreen* getRewardButton() const { return _rewardButton; }
    engine::ProgressTimer* getProgress() const { return _progress; }
    engine::Label* getProgressLabel() const { return _progressLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Node* getClasses() const { return _classes; }
    engine::Node* getRewards() const { return _rewards; }

private:
    QuestItem() = default;

    void createBackground();
    void createProgress(int progress, int target);
    void createRewardButton();
    void createRewards();

    VariantMap _quest;
    VariantMap _questData;
    engine::LayerColor* _face = nullptr;
    ButtonTextGreen* _rewardButton = nullptr;
    engine::ProgressTimer* _progress = nullptr;
    engine::Label* _progressLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    engine::Node* _classes = nullptr;
    engine::Node* _rewards = nullptr;
};
