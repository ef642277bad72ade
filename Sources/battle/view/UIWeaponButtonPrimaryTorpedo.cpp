/*
 * Ties the turret button to the bow tubes' stored salvo option, which init reads and a long touch
 * flips.
 */
#include "battle/view/UIWeaponButtonPrimaryTorpedo.h"

#include "engine/Sprite.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"

bool UIWeaponButtonPrimaryTorpedo::init() {
    if (!UIWeaponButtonTurret::init(kIconFrame)) {
        return false;
    }
    // The base init has to come first, since it creates the mark that is shown here.
    autoMark->setVisible(Options::GetInstance()->GetOptionBool(Options::STORE_SS_SALVO_MODE));
    return true;
}

void UIWeaponButtonPrimaryTorpedo::touchActionLong() {
    KVLog("UIWeaponButtonPrimaryTorpedo::touchActionLong()");
    toggleSalvoMode(Options::STORE_SS_SALVO_MODE, "LS_SET_SS_SALVO_MODE");
}

void UIWeaponButtonPrimaryTorpedo::handleNewReadyCount(int /*count*/) { playFirstReloadVoice(kReadyVoice); }
