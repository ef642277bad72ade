/*
 * Ties the turret button to the stern tubes' own stored salvo option, so switching it leaves the
 * bow tubes' mode alone.
 */
#include "battle/view/UIWeaponButtonSecondaryTorpedoBack.h"

#include "engine/Sprite.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"

bool UIWeaponButtonSecondaryTorpedoBack::init() {
    if (!UIWeaponButtonTurret::init(kIconFrame)) {
        return false;
    }
    // The mark exists only once the base init has succeeded, hence the early return above.
    autoMark->setVisible(Options::GetInstance()->GetOptionBool(Options::STORE_SS_SALVO_BACK_MODE));
    return true;
}

void UIWeaponButtonSecondaryTorpedoBack::touchActionLong() {
    KVLog("UIWeaponButtonSecondaryTorpedoBack::touchActionLong()");
    toggleSalvoMode(Options::STORE_SS_SALVO_BACK_MODE, "LS_SET_SS_SALVO_BACK_MODE");
}

void UIWeaponButtonSecondaryTorpedoBack::handleNewReadyCount(int /*count*/) { playFirstReloadVoice(kReadyVoice); }
