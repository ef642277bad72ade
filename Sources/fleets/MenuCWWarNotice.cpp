/*
 * Supplies the war half of the shared notice: its layout and price key, the command sent on a tap,
 * and the step from the manager's change event to the member screen.
 */
#include "fleets/MenuCWWarNotice.h"

#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetSelectMembersCWWar.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"

#include <new>

MenuCWWarNotice::MenuCWWarNotice() { KVLog("MenuCWWarNotice create (%p)", static_cast<void*>(this)); }

MenuCWWarNotice::~MenuCWWarNotice() { KVLog("MenuCWWarNotice destroy (%p)", static_cast<void*>(this)); }

MenuCWWarNotice* MenuCWWarNotice::create(int countryID, int cityID) {
    auto* notice = new (std::nothrow) MenuCWWarNotice();
    // init() runs before autorelease(), so on failure this function still owns the popup and
    // deletes it.
    if (!notice || !notice->init(countryID, cityID)) {
        delete notice;
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

std::string MenuCWWarNotice::getDescription() const { return "MenuCWWarNotice"; }

bool MenuCWWarNotice::init(int countryID, int cityID) {
    return MenuCWNotice::init(kLayout, kPriceKey, countryID, cityID);
}

void MenuCWWarNotice::declare() { ConquerManager::getInstance()->declareWar(_countryID, _cityID); }

void MenuCWWarNotice::cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) {
    const int warID = ConquerManager::getWarID(war);
    // Wars declared by others and changes with another reason stop here, as does a war ID the
    // manager does not hold.
    if (!isOwnDeclaration(reason, "declareWar", senderID, ConquerManager::getInstance()->getWar(warID))) {
        return;
    }
    // When the screen cannot be created, nothing is pushed and the event has no further effect.
    if (MenuSceneLayer* screen = MenuFleetSelectMembersCWWar::create(warID)) {
        GameLogic::getInstance()->pushSceneLayer(screen, true, true);
    }
}
