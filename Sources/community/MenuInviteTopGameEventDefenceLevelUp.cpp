/*
 * Turns a defence weapon type into a quoted sentence and shows it beside the following avatar.
 */
#include "community/MenuInviteTopGameEventDefenceLevelUp.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

// Named after its first level's row.
std::string MenuInviteTopGameEventDefenceLevelUp::getText(int defWeaponType) {
    // The row of level 1 supplies the name key; quotedSentence() localises it along with the fixed
    // ending.
    return quotedSentence(
        Helper::getMapString(Zarezaduv::getInstance()->getDefenceWeaponData(defWeaponType, 1), "Name"),
        "LS_DEFWEAPON_UP");
}

bool MenuInviteTopGameEventDefenceLevelUp::init(int defWeaponType) {
    _defWeaponType = defWeaponType;
    return initWithAvatarAndText(createFollowingAvatar(), getText(defWeaponType), kTextSize, kTextWidth);
}
