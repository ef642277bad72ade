/*
 * Stores the ship type and joins the account avatar with the sentence that the ship is available.
 */
#include "community/MenuInviteTopGameEventShipUnlock.h"

bool MenuInviteTopGameEventShipUnlock::init(int shipType) {
    _shipType = shipType;
    return initWithAvatarAndText(createAccountAvatar(), getText(shipType), kTextSize, kTextWidth);
}
