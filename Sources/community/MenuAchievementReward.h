// The next reward of an achievement row: a column of the gold and the experience it
// pays, each an amount beside its resource icon; a resource it does not pay has no line.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuLayoutBoxVertical.h"

class MenuAchievementReward : public MenuLayoutBoxVertical {
public:
    static constexpr float kSpacing = 5.0f;
    static constexpr float kLineSpacing = 10.0f;
    static constexpr float kFontSize = 18.0f;

    // Autoreleased, or null.
    static MenuAchievementReward* create(int gold, int xp);

    std::string getDescription() const override;

protected:
    MenuAchievementReward() = default;

private:
    void addLine(int amount, int resourceType);
};
