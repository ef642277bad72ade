/*
 * Builds the reward column from one horizontal line per positive amount, gold before experience. A
 * label or an icon that cannot be created is left out, while the rest of its line is still added.
 */
#include "community/MenuAchievementReward.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/ResourceType.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <new>
#include <string>

MenuAchievementReward* MenuAchievementReward::create(int gold, int xp) {
    auto* column = new (std::nothrow) MenuAchievementReward();
    if (!column || !column->init(Vertical, kSpacing)) {
        delete column;
        return nullptr;
    }
    column->autorelease();
    // An amount of 0 or less adds no line: gold 50 with xp 0 gives one line, and two zeros give an
    // empty column, not null. Null means that the column itself could not be set up.
    if (gold > 0) {
        column->addLine(gold, RESOURCE_GOLD);
    }
    if (xp > 0) {
        column->addLine(xp, RESOURCE_XP);
    }
    return column;
}

std::string MenuAchievementReward::getDescription() const { return "MenuAchievementReward"; }

void MenuAchievementReward::addLine(int amount, int resourceType) {
    MenuLayoutBoxHorizontal* line = MenuLayoutBoxHorizontal::create(kLineSpacing);
    if (!line) {
        return;
    }
    line->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    if (engine::Label* label = engine::Label::createWithSystemFont(std::to_string(amount), "Roboto-Bold", kFontSize)) {
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        line->addChild(label);
    }
    if (engine::Sprite* icon = ButtonPrice::createIconByType(resourceType)) {
        line->addChild(icon);
    }
    addChild(line);
}
