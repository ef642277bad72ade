/*
 * Stores the ship type and builds the banner from the account avatar and the ship's sentence.
 */
#include "community/MenuInviteTopGameEventShipBuilt.h"

bool MenuInviteTopGameEventShipBuilt::init(int shipType) {
    _shipType = shipType;
    return initWithAvatarAndText(createAccountAvatar(), getText(shipType), kTextSize, kTextWidth);
}
