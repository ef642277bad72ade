// The screen base's type tables and the factory that builds a screen from its type.
#include "ui/MenuSceneLayer.h"

#include "fleets/MenuCWCountry.h"
#include "fleets/MenuCWDefence.h"
#include "fleets/MenuCWManagement.h"
#include "fleets/MenuWof.h"
#include "foundation/KVLog.h"
#include "missions/MenuCampaignChapter.h"
#include "missions/MenuHistory.h"
#include "missions/MenuHistoryBriefing.h"
#include "missions/MenuOperation.h"
#include "missions/MenuSurvival.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuCrew.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/fleet_development/MenuShopShip.h"
#include "screens/harbour/MenuDefenceWeapons.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/harbour/MenuStore.h"
#include "screens/start/MenuMode.h"
#include "screens/start/MenuSelectNation.h"
#include "screens/start/MenuViewer.h"

#include <unordered_map>

namespace {

// Screen type -> the screens below it, bottom first.
const std::unordered_map<MenuSceneLayer::Type, std::vector<MenuSceneLayer::Type>>& parentTable() {
    // Each list repeats its parent's own list and then adds the parent, so the stack can be
    // rebuilt by walking one entry: 20 sits on {16, 19}, hence 21 sits on {16, 19, 20}. Keep that
    // when adding a type, and use as parents only types that create() has a case for, as the ones
    // listed here do. Types 16 and 22 begin the chains and have no entry.
    static const std::unordered_map<MenuSceneLayer::Type, std::vector<MenuSceneLayer::Type>> table = {
        {3, {16}},          {5, {16, 3}},           {6, {16, 3}},       {7, {16, 3}},   {8, {16}},
        {10, {16, 8}},      {11, {16, 8}},          {12, {16, 8}},      {13, {16, 8}},  {18, {16, 19}},
        {19, {16}},         {20, {16, 19}},         {21, {16, 19, 20}}, {23, {22}},     {24, {22, 23}},
        {25, {22, 23, 24}}, {26, {22, 23, 24, 25}}, {29, {22, 23}},     {30, {22, 23}},
    };
    // The table is built on first use and never changed, so references to its lists stay valid
    // between calls.
    return table;
}

// The store opens on its ships page when a screen is rebuilt onto it.
constexpr int kStoreDefaultCategory = 5;
// The history screen picks its own mission.
constexpr int kHistoryAnyMission = -1;

// Falls back to nation 0 when no player object exists yet, so the campaign screen can be built
// without one.
int playerNation() {
    const GamePlayer* player = GamePlayer::getInstanceIfExists();
    return player ? player->getNation() : 0;
}

} // namespace

// An explicit list: a new type is not restorable until it gets a case here, even if create() can
// build it, as with 5, 6 and 7.
bool MenuSceneLayer::isSaveable(Type type) {
    switch (type) {
    case 0:
    case 3:
    case 8:
    case 10:
    case 11:
    case 12:
    case 14:
    case 16:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

const std::vector<MenuSceneLayer::Type>& MenuSceneLayer::getParentSceneLayers(Type type) {
    // The result is a reference, so the empty list must outlive the call; a local one would leave
    // the caller with a dangling reference.
    static const std::vector<Type> none;
    auto found = parentTable().find(type);
    return found == parentTable().end() ? none : found->second;
}

// Returns null for a number without a case, which includes types that do have parents in the
// table, such as 18 and 21, so callers have to check the result.
MenuSceneLayer* MenuSceneLayer::create(Type type) {
    switch (type) {
    case 3:
        return MenuShipyard::create();
    case 4:
        return MenuStore::create(kStoreDefaultCategory);
    case 5:
        return MenuShopShip::create();
    case 6:
        return MenuEquipment::create();
    case 7:
        return MenuCrew::create();
    case 8:
        return MenuMode::create();
    case 10:
        return MenuSurvival::create();
    case 11:
        return MenuOperation::create();
    case 12:
        return MenuCampaignChapter::create(playerNation());
    case 14:
        return MenuHistory::create(kHistoryAnyMission);
    case 15:
        return MenuHistoryBriefing::create();
    case 16:
        KVLog("MenuHarbour from MenuSceneLayer::create()");
        return MenuHarbour::create();
    case 19:
        return MenuHarbourFleet::create();
    case 20:
        return MenuDefenceWeapons::create();
    case 22:
        return MenuSelectNation::create();
    case 23:
        return MenuWof::create(0);
    case 24:
        // A type number carries no country or city, so the war screens are reopened with the IDs
        // last kept in their classes' static fields.
        return MenuCWCountry::create(MenuCWCountry::_lastCountryID);
    case 25:
        return MenuCWManagement::create(MenuCWManagement::_lastCountryID, MenuCWManagement::_lastCityID);
    case 26:
        return MenuCWDefence::create(MenuCWDefence::_lastCountryID, MenuCWDefence::_lastCityID);
    case 32:
        return MenuViewer::create();
    default:
        return nullptr;
    }
}
