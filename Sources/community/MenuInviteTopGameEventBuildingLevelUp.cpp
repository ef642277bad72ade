/*
 * Turns a building type into a quoted sentence and shows it beside the following avatar.
 */
#include "community/MenuInviteTopGameEventBuildingLevelUp.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

// Named after its first level's row.
std::string MenuInviteTopGameEventBuildingLevelUp::getText(int buildingType) {
    // Level 1 is asked for whatever level was reached, so the text depends on the type alone.
    return quotedSentence(Helper::getMapString(Zarezaduv::getInstance()->getBuildingData(buildingType, 1), "Name"),
                          "LS_BUILDING_UPGRADED");
}

bool MenuInviteTopGameEventBuildingLevelUp::init(int buildingType) {
    _buildingType = buildingType;
    return initWithAvatarAndText(createFollowingAvatar(), getText(buildingType), kTextSize, kTextWidth);
}
