/*
 * Varies the base reward dialog only through its hooks: frame, figure, gold position and an added
 * title. The base init() calls them while building the content, so nothing here runs a layout of
 * its own.
 */
#include "community/MenuRatingRewardRoyal.h"

#include "engine/Label.h"
#include "foundation/LocalizationSystem.h"

#include <new>

// The kind needs its own create(), since the inherited one would allocate the base dialog.
MenuRatingRewardRoyal* MenuRatingRewardRoyal::create(int place, int gold) {
    auto* dialog = new (std::nothrow) MenuRatingRewardRoyal();
    if (dialog && dialog->init(place, gold)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

std::string MenuRatingRewardRoyal::getDescription() const { return "MenuRatingRewardRoyal"; }

std::string MenuRatingRewardRoyal::getContentFrame() const { return "menu_rounded_red_inner_grey.png"; }

std::string MenuRatingRewardRoyal::getFigureFrame() const { return "menu_rating_crown.png"; }

// On the 700 by 180 content this is (420, 72), lower than the base row.
engine::Vec2 MenuRatingRewardRoyal::getGoldPosition() const { return engine::Vec2(0.6f, 0.4f); }

void MenuRatingRewardRoyal::addExtras(engine::Node* content) {
    engine::Label* title = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(kTitleKey), "Roboto-Bold", 26.0f);
    title->setName("TITLE");
    title->setTextColor(engine::Color4B(255, 255, 255, 255));
    title->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    title->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2.0f, -2.0f));
    title->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    // Anchored by its top left corner, the title starts at (280, 162) and grows right and down.
    title->setPosition(content->getContentSize().width * 0.4f, content->getContentSize().height * 0.9f);
    content->addChild(title);
}
