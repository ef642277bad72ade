/*
 * Prepares the priced button of a declaration popup, passes the tap on it to the subclass's
 * declare(), and gives subclasses the test that recognises the player's own declaration.
 */
#include "fleets/MenuCWNotice.h"

#include "foundation/Config.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/PsdScene.h"

MenuCWNotice::~MenuCWNotice() = default;

bool MenuCWNotice::init(const std::string& layout, const std::string& priceKey, int countryID, int cityID) {
    if (!MenuPopupPsd::init(layout, true)) {
        return false;
    }
    _countryID = countryID;
    _cityID = cityID;
    _priceButton = dynamic_cast<ButtonPrice*>(_psdScene->getChildByNameRecursive(kPriceButtonName));
    if (_priceButton) {
        _priceButton->setPrice(Config::get(priceKey));
        _priceButton->addClickEventListener([this](engine::Ref*) { btnPriceTapped(); });
    } else {
        // A missing button is only logged and init() still succeeds, so btnPriceTapped() has to
        // check the pointer.
        KVLog("MenuCWNotice::init() -> no price button [%s]", layout.c_str());
    }
    return true;
}

void MenuCWNotice::btnPriceTapped() {
    KVLog("%s", getTapLine());
    // Disabled before declare(), so that a second tap cannot send the declaration again.
    if (_priceButton) {
        _priceButton->setEnabled(false);
    }
    declare();
    close();
}

bool MenuCWNotice::isOwnDeclaration(const std::string& reason, const std::string& expected, int senderID,
                                    const VariantMap* held) {
    const int playerID = GamePlayer::getInstance()->getPlayerID();
    // A player ID of 0 never matches, even against a sender of 0.
    return reason == expected && playerID != 0 && senderID == playerID && held != nullptr;
}
