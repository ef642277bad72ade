/*
 * Joins ship, crew team and result into one sentence and shows it beside the account's avatar.
 */
#include "community/MenuInviteTopGameEventCrewLevelUp.h"

#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"

#include <cstdio>

std::string MenuInviteTopGameEventCrewLevelUp::getText(int shipType, int sailorType) {
    Zarezaduv* data = Zarezaduv::getInstance();
    char text[512];
    // The order is fixed for all languages: the word for ship, the quoted ship name, the team's
    // name, then the completion text, cut at 511 bytes.
    std::snprintf(text, sizeof(text), "%s \"%s\" %s %s", localized("LS_SHIP").c_str(),
                  localized(data->getShipName(shipType)).c_str(),
                  localized(Helper::getMapString(data->getSailorTypeResourceInfo(sailorType), "Name")).c_str(),
                  localized("LS_TRAINING_COMPLETED").c_str());
    return text;
}

bool MenuInviteTopGameEventCrewLevelUp::init(int shipType, int sailorType) {
    _shipType = shipType;
    _sailorType = sailorType;
    return initWithAvatarAndText(createAccountAvatar(), getText(shipType, sailorType), kTextSize, kTextWidth);
}
