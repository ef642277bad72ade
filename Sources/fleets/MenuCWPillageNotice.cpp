/*
 * Supplies the pillage half of the shared notice: its layout and price key, the command sent on a
 * tap, and the reaction to the manager's change event.
 */
#include "fleets/MenuCWPillageNotice.h"

#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetSelectMembersCWPillage.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"

#include <new>

// The address appears in the destroy line too, so the two log entries of one popup can be paired.
MenuCWPillageNotice::MenuCWPillageNotice() { KVLog("MenuCWPillageNotice create (%p)", static_cast<void*>(this)); }

MenuCWPillageNotice::~MenuCWPillageNotice() { KVLog("MenuCWPillageNotice destroy (%p)", static_cast<void*>(this)); }

MenuCWPillageNotice* MenuCWPillageNotice::create(int countryID, int cityID) {
    auto* notice = new (std::nothrow) MenuCWPillageNotice();
    if (!notice || !notice->init(countryID, cityID)) {
        // Not autoreleased yet at this point, so a popup whose init() failed is deleted directly.
        delete notice;
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

std::string MenuCWPillageNotice::getDescription() const { return "MenuCWPillageNotice"; }

bool MenuCWPillageNotice::init(int countryID, int cityID) {
    return MenuCWNotice::init(kLayout, kPriceKey, countryID, cityID);
}

void MenuCWPillageNotice::declare() { ConquerManager::getInstance()->declarePillage(_countryID, _cityID); }

void MenuCWPillageNotice::cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) {
    const int pillageID = ConquerManager::getPillageID(pillage);
    // The event itself supplies just the ID; the manager must also hold a pillage under it, or no
    // screen opens.
    if (!isOwnDeclaration(reason, "declarePillage", senderID, ConquerManager::getInstance()->getPillage(pillageID))) {
        return;
    }
    if (MenuSceneLayer* screen = MenuFleetSelectMembersCWPillage::create(pillageID)) {
        GameLogic::getInstance()->pushSceneLayer(screen, true, true);
    }
}
