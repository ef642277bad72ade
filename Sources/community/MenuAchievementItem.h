// One row of the achievements popup: the achievement's name, description and collected
// stars, then either the button that collects a reached level's reward or the progress
// towards the next level, and at the right the gold and experience the next reward gives.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

class ButtonTextGreen;

class MenuAchievementItem : public engine::Node {
public:
    // Autoreleased, or null. `progress` is the captain's "Achievements" map.
    static MenuAchievementItem* create(int achievementID, const VariantMap& progress, bool withReward);

    using engine::Node::init;
    virtual bool init(int achievementID, const VariantMap& progress, bool withReward);
    std::string getDescription() const override;

    // Asks the account to collect the next reward of this achievement.
    void touchReward();

    int getAchievementID() const { return _achievementID; }
    // Null when the row has nothing to collect.
    ButtonTextGreen* getRewardButton() const { return _rewardButton; }

protected:
    MenuAchievementItem() = default;

private:
    void createTexts(engine::Node* inner, int rewardLevel);
    void createProgress(engine::Node* inner, int level);
    void createRewardColumn(engine::Node* inner, int rewardLevel);

    int _achievementID = 0;
    VariantMap _progress;
    bool _withReward = true;
    ButtonTextGreen* _rewardButton = nullptr;
};
