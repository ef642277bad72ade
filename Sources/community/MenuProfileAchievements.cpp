// The profile popup's achievements page: the started and completed achievements of
// the shown nation's captain, with stars, progress and target.
#include "community/MenuProfile.h"

#include "engine/Label.h"
#include "engine/UILoadingBar.h"
#include "foundation/Helper.h"
#include "server/AchievementsManager.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutTable.h"
#include "ui/PsdScene.h"

#include <cstdio>
#include <vector>

namespace {

// Leaves the row as it is when the name is missing or belongs to a node that is not a label.
void setText(engine::Node* row, const std::string& name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(Helper::getChildByNameRecursive(row, name))) {
        label->setString(text);
    }
}

} // namespace

void MenuProfile::updateAchievements(MenuLayoutTable* table, const VariantMap& nation) {
    if (!table) {
        return;
    }
    // Rows are appended below, so without this reset a second call, for another nation, would
    // stack its achievements under the earlier ones.
    table->resetItems();
    const VariantMap& achievements = Helper::getMapMap(nation, "Achievements");
    const std::vector<int> ids = AchievementsManager::GetInstance()->GetStartedAndCompletedAchievements(
        achievements, Helper::getMapInt(nation, "Level"));
    for (int id : ids) {
        // A row that could not be built from the template is skipped, and the rest of the list
        // still fills.
        if (ButtonSimple* row = createButtonAchievement(id, achievements)) {
            table->addItem(row);
        }
    }
}

ButtonSimple* MenuProfile::createButtonAchievement(int id, const VariantMap& achievements) {
    auto* row = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplateName("#button_achievement_template"));
    if (!row) {
        return nullptr;
    }
    AchievementsManager* manager = AchievementsManager::GetInstance();
    const int rewardLevel = AchievementsManager::GetAchievementRewardLevel(id, achievements);
    setText(row, "TITLE", manager->GetAchievementName(id));
    setText(row, "#text_achiev_desc", manager->GetAchievementDescription(id, rewardLevel));
    const char* const stars[] = {"STAR1", "STAR2", "STAR3"};
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* star = Helper::getChildByNameRecursive(row, stars[i])) {
            // Star i shows when the reward level exceeds i: level 2 shows STAR1 and STAR2 and
            // hides STAR3, level 0 hides all three.
            star->setVisible(rewardLevel > i);
        }
    }
    const bool completed = manager->IsAchievementCompleted(id, achievements);
    for (const char* name : {"#progressH", "back", "VALUE"}) {
        if (engine::Node* node = Helper::getChildByNameRecursive(row, name)) {
            node->setVisible(!completed);
        }
    }
    if (!completed) {
        // Achievements are keyed by their ID written as a decimal string, and the progress sits
        // under "Value" in that entry.
        const int value = Helper::getMapInt(Helper::getMapMap(achievements, std::to_string(id)), "Value");
        const int target = manager->GetAchievementLevelValue(id, manager->GetAchievementLevel(id, achievements));
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(Helper::getChildByNameRecursive(row, "#progressH"))) {
            // Converting to float before dividing keeps the fraction: 30 of 40 gives 75 percent,
            // where integer division would give 0. A target of 0 or less shows an empty bar
            // instead of dividing by zero.
            bar->setPercent(target > 0 ? static_cast<float>(value) * 100.0f / static_cast<float>(target) : 0.0f);
        }
        // Two 32-bit integers with signs, the slash and the terminator take at most 24 characters,
        // so 32 are enough.
        char text[32];
        std::snprintf(text, sizeof(text), "%d/%d", value, target);
        setText(row, "VALUE", text);
    }
    row->setEnabled(false);
    return row;
}
