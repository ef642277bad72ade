/*
 * Builds a title first and then either a single line for the last level or one entry for each ship
 * row that Zarezaduv returns for the player's nation. The level fields come from MenuBuildingInfo,
 * so they must be filled before createInfoLayout runs. With no matching ship the column holds the
 * title alone.
 */
#include "screens/harbour/MenuBuildingInfoCommandCenter.h"

#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

namespace {

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

std::string MenuBuildingInfoCommandCenter::getDescription() const { return "MenuBuildingInfoCommandCenter"; }

engine::Node* MenuBuildingInfoCommandCenter::createInfoLayout() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kSpacing);
    engine::Label* title = createText(localised("LS_BUILDING_CC_UNLOCK_SHIPS"), "Roboto-Regular", kTextSize);
    title->setWidth(kColumnWidth);
    column->addChild(title);
    // This return must come before the lookup below, which asks for _builtLevel + 1. At level 4 of
    // 10 it requests level 5; at 10 of 10 it would request level 11.
    if (isLastLevel()) {
        column->addChild(createDelimiterLineHorizontal(kColumnWidth));
        column->addChild(createText(localised("LS_BUILDING_LEVEL_MAX"), "Roboto-Bold", kTitleSize));
        return column;
    }
    const int nation = GamePlayer::getInstance()->getNation();
    for (const VariantMap& ship : Zarezaduv::getInstance()->getShipsInfoByCommandCenterLevel(nation, _builtLevel + 1)) {
        column->addChild(createDelimiterLineHorizontal(kColumnWidth));
        // Zero spacing keeps class and ship name together as one entry.
        MenuLayoutBoxVerticalReverse* names = MenuLayoutBoxVerticalReverse::create(0.0f);
        names->addChild(createText(localised(Zarezaduv::getShipClassName(Helper::getMapInt(ship, "Class"))),
                                   "Roboto-Bold", kTextSize));
        names->addChild(createText(localised(Helper::getMapString(ship, "FrameName")), "Roboto-Regular", kTextSize));
        column->addChild(names);
    }
    return column;
}
