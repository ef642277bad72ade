// Game events: the queue in each captain's "GameEvents", the functions that add to it,
// and the dispatcher that shows one banner every 2 s and, while a harbour screen is on
// top, plays one full-screen effect every 3 s. Nothing is shown and no countdown runs
// while a battle is joined, loaded, played or its result is on screen.
#include "player/GamePlayer.h"

#include "battle/scene/BattleScene.h"
#include "community/MenuInviteTopGameEventBuildingLevelUp.h"
#include "community/MenuInviteTopGameEventCrewLevelUp.h"
#include "community/MenuInviteTopGameEventDefenceLevelUp.h"
#include "community/MenuInviteTopGameEventEquipmentUpgraded.h"
#include "community/MenuInviteTopGameEventLevelUp.h"
#include "community/MenuInviteTopGameEventShipBuilt.h"
#include "community/MenuInviteTopGameEventShipUnlock.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"
#include "screens/harbour/MenuDefenceWeapons.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/start/MenuResult.h"

#include <algorithm>

namespace {

// Banners and effects are children of the same topmost node, so the higher order puts an effect
// over a banner.
constexpr int kBannerZOrder = 15;
constexpr int kEffectZOrder = 200;
// Below the 0 used for the flag and the ship picture, so building and defence icons are drawn
// beneath children of "Input_Data" that have order 0.
constexpr int kEffectIconZOrder = -1;
constexpr float kShipPictureWidth = 300.0f;
constexpr float kDefenceIconScale = 0.7f;
constexpr const char* kLevelUpEffect = "QVHarbour/Level_Up_Effect.csb";
constexpr const char* kNewShipEffect = "QVHarbour/NewShip_effect.csb";
constexpr const char* kPortFlagAtlas = "menu/m_port_flag.plist";
constexpr const char* kDefenceAtlas = "menu/menu_defence_def.plist";

int intOf(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

// Points into the captain's own map, so erasing through it changes the stored queue. Unlike
// getGameEvents it inserts nothing when the queue is missing; the dispatcher treats null as
// nothing to show.
VariantVector* queueOf(VariantMap* captain) {
    if (captain == nullptr) {
        return nullptr;
    }
    auto events = captain->find("GameEvents");
    if (events == captain->end() || events->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    return &events->second.asValueVector();
}

// Effects play only over the harbour and the screens that show its parts.
bool isHarbourScreen(const MenuSceneLayer* layer) {
    if (layer == nullptr) {
        return false;
    }
    switch (layer->getType()) {
    case MenuHarbour::kType:
    case MenuShipyard::kType:
    case MenuDefenceWeapons::kType:
    case MenuDefenceWeaponDetail::kType:
        return true;
    default:
        return false;
    }
}

// A battle owns the screen from its join to the end of its result.
bool isBattleShown(const GameLogic* logic) {
    return logic->_gameController != nullptr || BattleScene::_instance != nullptr || MenuResult::_instance != nullptr;
}

// Reads the parameters under the keys the add functions write, so a renamed key must change in
// both places. Null means the type has no banner, which handleGameEvent logs.
engine::Node* createBanner(const VariantMap& event) {
    switch (intOf(event, "type")) {
    case static_cast<int>(EGameEventType::LevelUp):
        return MenuInviteTopGameEventLevelUp::create();
    case static_cast<int>(EGameEventType::ShipUnlock):
        return MenuInviteTopGameEventShipUnlock::create(intOf(event, "shipType"));
    case static_cast<int>(EGameEventType::ShipBuilt):
        return MenuInviteTopGameEventShipBuilt::create(intOf(event, "shipType"));
    case static_cast<int>(EGameEventType::EquipmentUpgraded):
        return MenuInviteTopGameEventEquipmentUpgraded::create(intOf(event, "shipType"), intOf(event, "line"));
    case static_cast<int>(EGameEventType::CrewLevelUp):
        return MenuInviteTopGameEventCrewLevelUp::create(intOf(event, "shipType"), intOf(event, "sailorType"));
    case static_cast<int>(EGameEventType::BuildingLevelUp):
        return MenuInviteTopGameEventBuildingLevelUp::create(intOf(event, "buildingType"));
    case static_cast<int>(EGameEventType::DefenceLevelUp):
        return MenuInviteTopGameEventDefenceLevelUp::create(intOf(event, "defWeaponType"));
    default:
        return nullptr;
    }
}

// "Input_Data" is the placeholder node inside the effect scene that receives the variable picture.
// The effect builders look for it beforehand, so no picture is made that could not be attached.
void addToInput(engine::Node* effect, engine::Node* child, int zOrder) {
    engine::Node* input = Helper::getChildByNameRecursive(effect, "Input_Data");
    if (input != nullptr && child != nullptr) {
        input->addChild(child, zOrder);
    }
}

engine::Sprite* frameSprite(const char* atlas, const std::string& frame) {
    // The atlas has to be in the frame cache first, because the sprite is then looked up there by
    // frame name alone.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    return engine::Sprite::createWithSpriteFrameName(frame);
}

engine::Node* createLevelUpEffect(int nation) {
    engine::Node* effect = Helper::createAndRunEffectCSBFullScreenWithDarkLayer(kLevelUpEffect);
    // An effect without the placeholder still plays, only without the flag.
    if (effect == nullptr || Helper::getChildByNameRecursive(effect, "Input_Data") == nullptr) {
        return effect;
    }
    const std::string flag = Helper::getMapString(Zarezaduv::getInstance()->getNationData(nation), "PortFlag");
    if (engine::Sprite* sprite = frameSprite(kPortFlagAtlas, flag)) {
        // Normalized coordinates are fractions of the parent's size, so 0.5 and 0.5 centre the
        // flag whatever the size of the placeholder.
        sprite->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        addToInput(effect, sprite, 0);
    }
    return effect;
}

engine::Node* createShipUnlockEffect(int shipType) {
    engine::Node* effect = Helper::createAndRunEffectCSBFullScreenWithDarkLayer(kNewShipEffect);
    if (effect == nullptr) {
        return nullptr;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    if (Helper::getChildByNameRecursive(effect, "Input_Data") != nullptr) {
        engine::Sprite* picture = engine::Sprite::create(data->getAssetShipUIFolder(shipType) + "ImageSmall.png");
        // The width is the divisor in the next step, so an empty picture is left out. A picture
        // 600 wide gets scale 0.5, one 150 wide gets scale 2.
        if (picture != nullptr && picture->getContentSize().width > 0.0f) {
            picture->setScale(kShipPictureWidth / picture->getContentSize().width);
            addToInput(effect, picture, 0);
        }
    }
    // The texts do not depend on the placeholder or the picture and are set even when either is
    // missing.
    LocalizationSystem* strings = LocalizationSystem::getInstance();
    Helper::findNodeByNameSetText(effect, "LS_SHIPNAME", strings->getLocalizedString("LS_SHIP_AVAILABLE"));
    Helper::findNodeByNameSetText(effect, "LS_NEW_SHIP_OPEN", strings->getLocalizedString(data->getShipName(shipType)));
    return effect;
}

engine::Node* createBuildingEffect(int buildingType, int nation) {
    engine::Node* effect = Helper::createAndRunEffectCSBFullScreenWithDarkLayer(kLevelUpEffect);
    if (effect != nullptr && Helper::getChildByNameRecursive(effect, "Input_Data") != nullptr) {
        Zarezaduv* data = Zarezaduv::getInstance();
        // The icon comes from the level 1 row whatever level was reached; the event's level is not
        // passed in.
        addToInput(effect, data->createBuildingIcon(data->getBuildingData(buildingType, 1), nation), kEffectIconZOrder);
    }
    return effect;
}

engine::Node* createDefenceEffect(int defWeaponType) {
    engine::Node* effect = Helper::createAndRunEffectCSBFullScreenWithDarkLayer(kLevelUpEffect);
    if (effect != nullptr && Helper::getChildByNameRecursive(effect, "Input_Data") != nullptr) {
        if (engine::Sprite* icon = frameSprite(kDefenceAtlas, Zarezaduv::getDefenceWeaponIcon(defWeaponType))) {
            icon->setScale(kDefenceIconScale);
            addToInput(effect, icon, kEffectIconZOrder);
        }
    }
    return effect;
}

} // namespace

// ---- The queue.

void GamePlayer::addGameEvent(int slot, EGameEventType type, VariantMap params) {
    engine::log("addGameEvent() -> type:%i", static_cast<int>(type));
    VariantMap* captain = getCaptain(slot);
    if (captain == nullptr) {
        return;
    }
    // Written last, so the argument decides the type even if the map already carries one.
    params["type"] = static_cast<int>(type);
    // The lookup inserts the key when it is absent, and a value that is not a vector is replaced
    // by an empty queue.
    Variant& events = (*captain)["GameEvents"];
    if (events.getType() != Variant::Type::VECTOR) {
        events = Variant(VariantVector());
    }
    // New events go to the back and the dispatcher takes from the front, so they are shown in the
    // order queued. The push may move the elements, so no reference to one may be held across this
    // call.
    events.asValueVector().push_back(Variant(std::move(params)));
    saveProfile();
}

// The form of callers that build the whole event map themselves.
void GamePlayer::addGameEvent(int slot, const VariantMap& event) {
    // A map without "type" is queued with -1 rather than rejected here.
    addGameEvent(slot, static_cast<EGameEventType>(Helper::getMapInt(event, "type", -1)), event);
}

// A slot without captain has no queue; nothing is inserted for it.
const VariantVector& GamePlayer::getGameEvents(int slot) {
    // Static, so the returned reference stays valid after the call.
    static const VariantVector none;
    VariantMap* captain = getCaptain(slot);
    if (captain == nullptr) {
        return none;
    }
    // Reading can change the captain: a missing or mistyped queue is created empty here, without a
    // save.
    Variant& events = (*captain)["GameEvents"];
    if (events.getType() != Variant::Type::VECTOR) {
        events = Variant(VariantVector());
    }
    return events.asValueVector();
}

void GamePlayer::addShipUnlockEvent(int slot, int shipType) {
    addGameEvent(slot, EGameEventType::ShipUnlock, VariantMap{{"shipType", Variant(shipType)}});
}

// The banner is chosen by ship type and line; the level travels with the event but is not used by
// the dispatcher.
void GamePlayer::addEquipmentLevelUpEvent(int slot, int shipType, int line, int level) {
    addGameEvent(slot, EGameEventType::EquipmentUpgraded,
                 VariantMap{{"shipType", Variant(shipType)}, {"line", Variant(line)}, {"level", Variant(level)}});
}

void GamePlayer::addSailorLevelUpEvent(int slot, int shipType, int sailorType, int level) {
    addGameEvent(
        slot, EGameEventType::CrewLevelUp,
        VariantMap{{"shipType", Variant(shipType)}, {"sailorType", Variant(sailorType)}, {"level", Variant(level)}});
}

// The level matters beyond display: for the command centre, handleGameEvent compares it with the
// ships' requirements.
void GamePlayer::addBuildingLevelUpEvent(int slot, EBuildingType type, int level) {
    addGameEvent(slot, EGameEventType::BuildingLevelUp,
                 VariantMap{{"buildingType", Variant(static_cast<int>(type))}, {"level", Variant(level)}});
}

void GamePlayer::addDefWeaponLevelUpEvent(int slot, EDefenceWeaponType type, int level) {
    addGameEvent(slot, EGameEventType::DefenceLevelUp,
                 VariantMap{{"defWeaponType", Variant(static_cast<int>(type))}, {"level", Variant(level)}});
}

// ---- The dispatcher.

void GamePlayer::updateActiveCaptainGameEvents(int elapsed) {
    GameLogic* logic = GameLogic::getInstance();
    // Leaving before the countdowns means seconds spent in battle are not subtracted. A banner
    // countdown at 1 on joining is still 1 afterwards.
    if (isBattleShown(logic)) {
        return;
    }
    if (_bannerCountdown >= 1) {
        // The clamp keeps the queue alive: 2 left minus 5 elapsed would give -3, which neither
        // counts down further nor equals 0, so no banner would ever follow.
        _bannerCountdown = std::max(_bannerCountdown - elapsed, 0);
    }
    if (_bannerCountdown == 0) {
        VariantVector* queue = queueOf(getCaptain(getSlot()));
        if (queue != nullptr && !queue->empty()) {
            // Copied and removed before handling, because handleGameEvent can append unlock events
            // to this same vector and move its elements.
            const Variant first = queue->front();
            queue->erase(queue->begin());
            handleGameEvent(first.getType() == Variant::Type::MAP ? first.asValueMap() : VariantMap());
            // Restarts once per event taken, even if it had no banner. A step of 10 elapsed
            // seconds still shows one banner, not five.
            _bannerCountdown = kBannerInterval;
        }
    }
    // This countdown also runs on screens where effects may not play, so an effect that has waited
    // can start on the first step back in the harbour.
    if (_effectCountdown >= 1) {
        _effectCountdown = std::max(_effectCountdown - elapsed, 0);
    }
    // Away from the harbour screens the event stays at the front of the queue and is not lost.
    if (_effectCountdown == 0 && !_effectQueue.empty() && isHarbourScreen(logic->getTopSceneLayer())) {
        const VariantMap event = _effectQueue.front();
        _effectQueue.pop_front();
        handleGameEventEffect(event);
        // Event types without an effect also take up an interval.
        _effectCountdown = kEffectInterval;
    }
}

void GamePlayer::handleGameEvent(VariantMap event) {
    // Queued before the banner is tried, so the effect does not depend on a banner being created.
    // The dispatcher checks the effect queue after the banner, so both can appear in the same
    // step.
    _effectQueue.push_back(event);
    engine::Node* banner = createBanner(event);
    if (banner == nullptr) {
        KVLog("GamePlayer::handleGameEvent unknown game event!");
        return;
    }
    // Without a topmost node the banner is not attached, yet the unlock check below still runs.
    if (engine::Node* topmost = GameLogic::getInstance()->getTopmost()) {
        topmost->addChild(banner, kBannerZOrder);
    }
    if (intOf(event, "type") != static_cast<int>(EGameEventType::BuildingLevelUp) ||
        intOf(event, "buildingType") != BUILDING_COMMAND_CENTER) {
        return;
    }
    // A new command centre level opens the nation's ships that require it.
    const int level = intOf(event, "level");
    const int slot = getSlot();
    // Nations are numbered from 1 and slots from 0, so slot 0 asks for the ships of nation 1.
    for (const VariantMap& row : Zarezaduv::getInstance()->getShipsInfoByNation(slot + 1)) {
        // Equality, not "at least": reaching level 5 announces the ships that require 5 and does
        // not repeat those that require 4.
        if (intOf(row, "Req_CCLevel") == level) {
            // The unlocks join the back of the captain's queue and get their own banners on later
            // steps. Being of another type, they do not reach this loop again.
            addShipUnlockEvent(slot, intOf(row, "Serial_TRVQ"));
        }
    }
}

// Level-ups, ship unlocks, buildings and defence weapons have a full-screen effect. Other types
// leave `effect` null and end here, having shown only their banner.
void GamePlayer::handleGameEventEffect(VariantMap event) {
    const int nation = getSlot() + 1;
    engine::Node* effect = nullptr;
    switch (intOf(event, "type")) {
    case static_cast<int>(EGameEventType::LevelUp):
        effect = createLevelUpEffect(nation);
        break;
    case static_cast<int>(EGameEventType::ShipUnlock):
        effect = createShipUnlockEffect(intOf(event, "shipType"));
        break;
    case static_cast<int>(EGameEventType::BuildingLevelUp):
        effect = createBuildingEffect(intOf(event, "buildingType"), nation);
        break;
    case static_cast<int>(EGameEventType::DefenceLevelUp):
        effect = createDefenceEffect(intOf(event, "defWeaponType"));
        break;
    default:
        break;
    }
    if (effect == nullptr) {
        return;
    }
    if (engine::Node* topmost = GameLogic::getInstance()->getTopmost()) {
        topmost->addChild(effect, kEffectZOrder);
    }
}
