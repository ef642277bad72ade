/*
 * Compares each defence weapon's built level with the building's own and adds the next-level name
 * of those that match. Weapon levels come from GamePlayer, while row counts and names come from
 * Zarezaduv.
 */
#include "screens/harbour/MenuBuildingInfoDefence.h"

#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/EDefenceWeaponType.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

namespace {

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

std::string MenuBuildingInfoDefence::getDescription() const { return "MenuBuildingInfoDefence"; }

// A weapon already at its own last level has no next level to open.
engine::Node* MenuBuildingInfoDefence::createInfoLayout() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kSpacing);
    if (isLastLevel()) {
        column->addChild(createText(localised("LS_BUILDING_LEVEL_MAX"), "Roboto-Bold", kTitleSize));
        return column;
    }
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    // Both bounds are included, so the names follow the numeric order of the enum.
    for (int index = DEFENCE_WEAPON_FIRST; index <= DEFENCE_WEAPON_LAST; ++index) {
        const auto type = static_cast<EDefenceWeaponType>(index);
        const int level = player->getDefenceWeaponBuiltLevel(type);
        // With the building at level 3, a weapon at 3 of 5 is listed from its row 4. One at 2 is
        // skipped, and one at 3 of 3 is skipped before a row 4 is requested.
        if (level != _builtLevel || level >= data->getDefenceWeaponsDataCount(type)) {
            continue;
        }
        const VariantMap& next = data->getDefenceWeaponData(type, level + 1);
        column->addChild(createText(localised(Helper::getMapString(next, "Name")), "Roboto-Regular", kTextSize));
    }
    return column;
}
