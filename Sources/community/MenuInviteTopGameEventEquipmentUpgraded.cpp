/*
 * Builds the sentence and the two-part banner for an upgraded equipment line. init stores both
 * numbers and then asks getText for the words, which finds the item kind through getItemTypeKey in
 * the ship's line data.
 */
#include "community/MenuInviteTopGameEventEquipmentUpgraded.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cstdio>

std::string MenuInviteTopGameEventEquipmentUpgraded::getItemTypeKey(const VariantVector& lines, int line) {
    if (lines.empty()) {
        return std::string();
    }
    // Relies on the empty check above: without lines `last` would be -1, and std::clamp needs its
    // upper bound not below its lower one. With three lines, index 5 becomes 2.
    const int last = static_cast<int>(lines.size()) - 1;
    const Variant& entry = lines[static_cast<size_t>(std::clamp(line, 0, last))];
    if (entry.getType() != Variant::Type::MAP) {
        return std::string();
    }
    const int type = Helper::getMapInt(entry.asValueMap(), "Type");
    return type >= 1 ? Zarezaduv::getEquipmentItemTypeName(type) : std::string();
}

std::string MenuInviteTopGameEventEquipmentUpgraded::getText(int shipType, int line) {
    Zarezaduv* data = Zarezaduv::getInstance();
    char text[512];
    // Cuts the sentence at 511 bytes plus the terminator. The localized strings are temporaries
    // that live until the call ends, so their c_str pointers stay valid.
    std::snprintf(text, sizeof(text), "%s \"%s\" %s %s %s", localized("LS_SHIP").c_str(),
                  localized(data->getShipName(shipType)).c_str(), localized("LS_EQUIPMENT").c_str(),
                  localized(getItemTypeKey(data->getEquipmentItemLines(shipType), line)).c_str(),
                  localized("LS_EQUIPMENT_UPGRADED").c_str());
    return text;
}

bool MenuInviteTopGameEventEquipmentUpgraded::init(int shipType, int line) {
    _shipType = shipType;
    _line = line;
    return initWithAvatarAndText(createFollowingAvatar(), getText(shipType, line), kTextSize, kTextWidth);
}
