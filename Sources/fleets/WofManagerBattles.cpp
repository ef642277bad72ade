// The logged battles of WofManager: a battle's summary popup from the data the server
// sends compressed, and its replay, downloaded into the replay cache when needed and
// played from there. Sizes and names come from the server: the battle data inflates
// to at most kBattleDataMaxSize bytes, a replay to at most its "Size", which must lie
// between 1 and what zlib can make of the cached file; the cache refuses names that
// would leave its folder.
#include "fleets/WofManager.h"

#include "battle/scene/ReplayCache.h"
#include "battle/view/MenuReplayBattle.h"
#include "engine/Data.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"
#include "fleets/MenuWofLogBattle.h"
#include "fleets/MenuWofLogBattleCwPillage.h"
#include "foundation/DataConverter.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string fileOf(const VariantMap& battle) { return Helper::getMapString(battle, "File"); }

// Serves twice: 0 means there is no replay to play, and any other value becomes the limit for
// inflating the cached file.
int sizeOf(const VariantMap& battle) { return Helper::getMapInt(battle, "Size"); }

void showAttention(const char* text) { GameLogic::getInstance()->showMenuMessage(text, "LS_ATTENTION"); }

} // namespace

void WofManager::playWofLogBattleData(WofBattleType type, const VariantMap& log, int stage) {
    // The reply comes after this call has returned, when the caller's log may be gone, so the
    // handler carries its own copy.
    const VariantMap entry = log;
    requestWofLogBattleData(
        type, Helper::getMapInt(entry, "ID"), stage, this,
        [type, entry, stage](const VariantMap& reply) { onWofLogBattleData(type, entry, stage, reply); });
}

void WofManager::onWofLogBattleData(WofBattleType type, const VariantMap& log, int stage, const VariantMap& reply) {
    // The server's byte array arrives as a text of those bytes.
    const std::string bytes = Helper::getMapString(reply, "data");
    // Tested before the type, so an empty reply shows the message for every kind of battle.
    if (bytes.empty()) {
        showBattleNotHappenedMessage();
        return;
    }
    // Relies on the enum's order: types 0 to 2 have a summary popup, while WOF_BATTLE_CW_WAR, 3,
    // stops here before any inflating is done.
    if (type > WOF_BATTLE_CW_PILLAGE) {
        return;
    }
    const int logID = Helper::getMapInt(log, "ID");
    engine::Data inflated = DataConverter::uncompressData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                          bytes.size(), kBattleDataMaxSize);
    if (inflated.isNull()) {
        KVLog("requestWofLogBattleData(battleType[%d] logID[%d] stage[%d]) -> data is null", static_cast<int>(type),
              logID, stage);
        return;
    }
    // The inflated bytes are moved into the decoder and must not be used after this line.
    VariantMap battle = DataConverter::binToValueMap(std::move(inflated));
    if (battle.empty()) {
        KVLog("requestWofLogBattleData(battleType[%d] logID[%d] stage[%d]) -> data is invalid", static_cast<int>(type),
              logID, stage);
        return;
    }
    showWofLogBattleMenu(type, log, std::move(battle));
}

VariantMap WofManager::getWofLogBattleData(const VariantMap& log, int index) {
    const VariantVector& battles = Helper::getMapVector(log, "Battles");
    // Index 0 has to be refused before 1 is taken off, or the unsigned result would wrap around.
    // With three battles, index 3 reads element 2, while 0 and 4 give an empty map.
    if (index < 1 || static_cast<size_t>(index) > battles.size()) {
        return VariantMap();
    }
    const Variant& battle = battles[static_cast<size_t>(index) - 1];
    // An entry that is not a map also gives an empty result, so callers have a single case to
    // handle: no file name and no size.
    return battle.getType() == Variant::Type::MAP ? battle.asValueMap() : VariantMap();
}

void WofManager::showWofLogBattleMenu(WofBattleType type, const VariantMap& log, VariantMap&& battleData) {
    // Both kinds of popup are removed, whichever is about to open, so a new summary does not stack
    // on an earlier one of the other kind.
    if (MenuWofLogBattle::_instance != nullptr) {
        MenuWofLogBattle::_instance->removeFromParent();
    }
    if (MenuWofLogBattleCwPillage::_instance != nullptr) {
        MenuWofLogBattleCwPillage::_instance->removeFromParent();
    }
    // Stays null for a type without a popup, and nothing is added then.
    engine::Node* popup = nullptr;
    if (type == WOF_BATTLE_EXPERT || type == WOF_BATTLE_MASTER) {
        popup = MenuWofLogBattle::create(type, log, battleData);
    } else if (type == WOF_BATTLE_CW_PILLAGE) {
        popup = MenuWofLogBattleCwPillage::create(log, battleData);
    }
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (popup != nullptr && top != nullptr) {
        top->addChild(popup, kPopupZOrder);
    }
}

// At most one side gets a text, a key and not the final wording. A rejected war with statusClanA
// false gives an empty text for A and "LS_BATTLE_REJECTED" for B; any other status leaves both
// empty.
std::pair<std::string, std::string> WofManager::getClansResult(WofWarStatus status, bool statusClanA) {
    std::string text;
    if (status == WOF_WAR_STATUS_NOT_HAPPENED) {
        text = "LS_BATTLE_NOT_HAPPENED";
    } else if (status == WOF_WAR_STATUS_REJECTED) {
        text = "LS_BATTLE_REJECTED";
    }
    return statusClanA ? std::make_pair(text, std::string()) : std::make_pair(std::string(), text);
}

void WofManager::showBattleNotHappenedMessage() {
    GameLogic::getInstance()->showMenuMessage("LS_BATTLE_NOT_HAPPENED", "LS_ATTENTION", {}, {}, true);
}

// ---- Replays.

void WofManager::playWofLogBattleReplay(WofBattleType /*type*/, const VariantMap& log, int index, bool* downloading) {
    const VariantMap battle = getWofLogBattleData(log, index);
    const std::string file = fileOf(battle);
    // Returns before `downloading` is written, so the caller should set its flag beforehand.
    if (file.empty() || sizeOf(battle) == 0) {
        return;
    }
    ReplayCache* cache = ReplayCache::getInstance();
    const bool cached = cache->has(file);
    // Read before this call can start a download: the call that starts one reports false, and a
    // repeat while it runs reports true and starts no second one.
    const bool loading = cache->isDownloading(file);
    if (downloading != nullptr) {
        *downloading = loading;
    }
    if (cached) {
        playWofLogBattleReplayInstant(log, index);
        return;
    }
    if (loading) {
        return;
    }
    const VariantMap entry = log;
    // The download may end after the manager is destroyed, so the callback captures no `this` and
    // looks the instance up again. It uses the IfExists form so that a late end does not create a
    // manager.
    cache->download(file, [entry, index](bool success, const VariantMap& result) {
        if (success) {
            if (WofManager* manager = getInstanceIfExists()) {
                manager->playWofLogBattleReplayInstant(entry, index);
            }
        } else if (!Helper::getMapBool(result, "cancel")) {
            showReplayError();
        }
    });
}

void WofManager::playWofLogBattleReplayInstant(const VariantMap& log, int index) {
    const VariantMap battle = getWofLogBattleData(log, index);
    const std::string file = fileOf(battle);
    const int size = sizeOf(battle);
    // Checked again because this method can be called directly, without the cache test of
    // playWofLogBattleReplay().
    if (size == 0 || !ReplayCache::getInstance()->has(file)) {
        return;
    }
    // Shown before the delay starts. From here on loadAndPlayReplay() has to either change the
    // scene or take this screen down.
    GameLogic::getInstance()->showLoadingScreen(true, std::string(), true);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Drops a replay still waiting under the same key, so of two calls 0.2 s apart only the second
    // plays, 0.5 s after its own call.
    scheduler->unschedule(kReplayJobKey, this);
    const VariantMap entry = log;
    // Works on copies of the log, name and size; the manager is passed as the job's target, which
    // lets the destructor cancel it.
    scheduler->scheduleOnce([entry, file, size](float) { loadAndPlayReplay(entry, file, size); }, this,
                            kReplayDelaySeconds, kReplayJobKey);
}

void WofManager::loadAndPlayReplay(const VariantMap& log, const std::string& file, int size) {
    const engine::Data stored = ReplayCache::getInstance()->load(file);
    // A size below 0 becomes 0 before the unsigned conversion. The 64-bit type leaves room for the
    // product below: 5,000,000 bytes times 1032 is already more than 32 bits hold.
    const auto length = static_cast<uint64_t>(stored.getSize() > 0 ? stored.getSize() : 0);
    MenuReplayBattle* screen = nullptr;
    // A cached file of 1000 bytes allows sizes up to 1,032,000, and an empty one allows none.
    // Sizes below 1 are refused first, since a negative one would turn into a huge number when
    // cast.
    if (size < 1 || static_cast<uint64_t>(size) > length * kInflateRatioMax) {
        KVLog("WofManager::loadAndPlayReplay() -> refused size [%d] of [%s]", size, file.c_str());
    } else {
        const engine::Data replay =
            DataConverter::uncompressData(stored.getBytes(), static_cast<size_t>(length), static_cast<size_t>(size));
        if (!replay.isNull()) {
            // The screen receives its own vector of the bytes, as `replay` ends with this block.
            screen = MenuReplayBattle::create(
                log, std::vector<unsigned char>(replay.getBytes(), replay.getBytes() + replay.getSize()));
        }
    }
    if (screen != nullptr) {
        GameLogic::getInstance()->transitionToSceneLayer(screen, kReplayFadeSeconds, engine::Color3B(0, 0, 0));
        return;
    }
    // Reached by a refused size, data that did not inflate and a screen that was not created. The
    // loading screen is taken down first, then the error appears.
    GameLogic::getInstance()->showLoadingScreen(false, std::string(), true);
    showReplayError();
}

void WofManager::showReplayError() { showAttention("LS_REPLAY_DATA_ERROR"); }
