/*
 * Holds the whole account as one nested map, _profile, with the captains under "Caps" keyed by
 * slot number as text. The constructor fills it from the disk cache; a profile from the server
 * later replaces it, after which the active captain is chosen again, events are generated from the
 * differences and the result is saved. Both loads end in validateProfile, which repairs the
 * containers, so the rest of the code can walk them. Getters look their value up in the map when
 * called, and _activeSlot picks the captain they mean by the current nation. Saving encodes into
 * one reused stream and hands it to a background writer.
 */
#include "player/GamePlayer.h"

#include "player/ClanManager.h"

#include "community/ChatMessageCache.h"

#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SingletonRegistry.h"
#include "fleets/MenuClanInventory.h"
#include "foundation/BackgroundFileWriter.h"
#include "foundation/DataStream.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "foundation/Zarezaduv.h"
#include "foundation/android/CrashlyticsProxy.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuShopShip.h"
#include "screens/start/MenuSelectNation.h"
#include "server/GameAnalytics.h"
#include "server/GameServer.h"
#include "server/GameService.h"
#include "server/SocialClient.h"
#include "server/SocialManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

// Set by the constructor and cleared by the destructor, so destroyInstance needs no assignment of
// its own.
GamePlayer* GamePlayer::_instance = nullptr;

namespace {

// The achievement that follows the purchased gold, both when a server profile arrives and when the
// amount is set locally.
constexpr int kPurchasedGoldAchievement = 33;
// Channels 0 to 4 have their last-read marks reset when another account is loaded.
constexpr int kChatChannelCount = 5;
// Seven days: 7 * 86400 seconds.
constexpr int kEnsignSeconds = 604800;

// A missing entry or one of another kind becomes an empty list, and the old value is lost; a list
// already there keeps its contents. Callers rely on this before they take asValueVector() of the
// entry.
void ensureVector(VariantMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != Variant::Type::VECTOR) {
        map[key] = Variant(VariantVector());
    }
}

// An absent key passes because validateProfile creates it afterwards; only an entry that is
// present with another kind is refused.
bool isMapOrAbsent(const VariantMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() || it->second.getType() == Variant::Type::MAP;
}

// A captain slot of the wrong kind would read as no captain in that slot: the stored
// captain of the slot stays instead (the slot is left out when none was stored).
void keepStoredCaptains(VariantMap& captains, const Variant& stored) {
    // When the stored side is no map either, an empty one stands in, and each mistyped captain is
    // then dropped.
    const VariantMap& before = stored.getType() == Variant::Type::MAP ? stored.asValueMap() : engine::ValueMapNull;
    // The loop header does not advance: erase already returns the next entry, so each branch moves
    // the iterator itself.
    for (auto it = captains.begin(); it != captains.end();) {
        if (it->second.getType() == Variant::Type::MAP) {
            ++it;
            continue;
        }
        KVLog("GamePlayer::loadProfile() -> captain [%s] of the wrong kind, stored captain kept", it->first.c_str());
        const auto kept = before.find(it->first);
        if (kept != before.end() && kept->second.getType() == Variant::Type::MAP) {
            it->second = kept->second;
            ++it;
        } else {
            it = captains.erase(it);
        }
    }
}

void ensureMap(VariantMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != Variant::Type::MAP) {
        map[key] = Variant(VariantMap());
    }
}

// Only the kind is checked. A list of another length is kept as it is, so this gives no promise of
// four entries.
void ensureFourZeros(VariantMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != Variant::Type::VECTOR) {
        map[key] = Variant(VariantVector{Variant(0), Variant(0), Variant(0), Variant(0)});
    }
}

VariantVector zeros(int count) { return VariantVector(static_cast<size_t>(count), Variant(0)); }

// An empty place is a map with "Type" 0 rather than a missing entry, so a ship's position in the
// list stays its index.
VariantVector emptyShips(int count) {
    VariantVector ships;
    for (int i = 0; i < count; ++i) {
        ships.push_back(Variant(VariantMap{{"Type", Variant(0)}}));
    }
    return ships;
}

// A cache that does not load is kept for a later look rather than overwritten by the
// next save.
void keepCacheAside(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string aside = path + GamePlayer::kBrokenCacheSuffix;
    // There is room for one kept copy, the latest. The older one goes first, so the rename does
    // not depend on how the platform treats an existing target.
    files->removeFile(aside);
    if (files->renameFile(path, aside)) {
        KVLog("GamePlayer::loadProfile() -> damaged cache kept aside [%s]", aside.c_str());
    } else {
        KVLog("GamePlayer::loadProfile() -> damaged cache not movable [%s]", path.c_str());
    }
}

int deviceSeconds() { return static_cast<int>(engine::Clock::nowSeconds()); }

// The server's clock once a session exists, else the device's; in 64 bits, since the
// times it is compared with come from the server and may be anything.
int64_t serverSeconds() {
    // getInstanceIfExists is used so that merely asking for the time does not bring the server
    // object into being.
    const GameServer* server = GameServer::getInstanceIfExists();
    return server ? server->getServerSeconds() : deviceSeconds();
}

} // namespace

GamePlayer* GamePlayer::getInstance() {
    if (!_instance) {
        // The result of new is not lost, since the constructor stores it in _instance. Storing it
        // only here would let a getInstance call made during the load start a second account.
        new GamePlayer();
        // Noted after the constructor has returned, so it follows any singleton that was noted
        // during the load.
        engine::SingletonRegistry::noteCreated(&GamePlayer::destroyInstance);
    }
    return _instance;
}

// Deleting null does nothing, so a repeated call is harmless, and a later getInstance builds a new
// account from the cache.
void GamePlayer::destroyInstance() { delete _instance; }

// The instance is published before anything is loaded, so what the load calls finds it.
GamePlayer::GamePlayer()
    : _cacheWriter(new BackgroundFileWriter(
          [](const std::string& path) { KVLog("saveProfile() -> error writing profile file [%s]", path.c_str()); })) {
    _instance = this;
    // Must exist before loadProfile, whose validateProfile leaves the fleet's keys to it.
    _clanManager.reset(new ClanManager(this));
    KVLog("GamePlayer() -> loading local profile...");
    loadProfile();
    registerResponseHandlers();
}

GamePlayer::~GamePlayer() {
    // What is waiting reaches the disk before the account goes.
    _cacheWriter.reset();
    // The fleet model was handed a pointer to this account, so it goes while the profile map is
    // still filled.
    _clanManager.reset();
    if (_instance == this) {
        _instance = nullptr;
    }
    _effectQueue.clear();
    _activeSlot = -1;
    _profile.clear();
}

std::string GamePlayer::getCacheFilePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kCacheFileName;
}

// ---- The cache file.

void GamePlayer::loadProfile() {
    // Starts from an empty account, so each failure below ends as a blank profile that
    // validateProfile then fills with empty containers. No captain is active after a cache load;
    // setActiveCaptain chooses one later.
    _profile.clear();
    _activeSlot = -1;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = getCacheFilePath();
    if (files->isFileExist(path)) {
        KVLog("loadProfile() -> loading saved profile");
        DataStream stream(files->getDataFromFile(path));
        int version = 0;
        // A file too short to hold the version and a file of another version are treated alike.
        // Nothing is converted, so a change of kCacheVersion makes existing caches go aside and
        // the account start blank until the server sends it.
        if (!stream.read(version) || version != kCacheVersion) {
            KVLog("loadProfile() -> invalid profile version (required:%i got:%i)", kCacheVersion, version);
            keepCacheAside(path);
        } else if (!stream.readValueMap(_profile)) {
            KVLog("loadProfile() -> error reading binary profile");
            // A read that fails midway may have filled part of the map, and half an account must
            // not be used.
            _profile.clear();
            keepCacheAside(path);
        } else if (stream.remaining() != 0 || !isMapOrAbsent(_profile, "Caps")) {
            // Bytes left after the map mean the file is not what saveProfile writes. A "Caps" of
            // another kind is refused here because validateProfile would otherwise replace it with
            // an empty map and the next save would lose the captains on disk.
            KVLog("GamePlayer::loadProfile() -> cache of the wrong shape [%s]", path.c_str());
            _profile.clear();
            keepCacheAside(path);
        } else {
            auto password = _profile.find("Password");
            if (password != _profile.end()) {
                const std::string sealed = password->second.asString();
                const std::string clear = PlatformHelper::unsealValue(sealed);
                // Read as no password at all: the login then goes as it does without one.
                if (!sealed.empty() && clear.empty()) {
                    KVLog("GamePlayer::loadProfile() -> cannot open sealed value [Password]");
                }
                // Replaced even when opening failed, so the sealed text is not mistaken for the
                // password itself. In memory the entry is in the clear; writeProfile seals it
                // again on the way out.
                password->second = Variant(clear);
            }
        }
    }
    // Runs on each path, also with no cache file at all, and is what gives a blank account its
    // containers.
    validateProfile();
    notifyChatPlayerChanged();
    storeCurrSlot();
}

// The file is replaced only once the whole profile has been encoded and written, so
// any failure leaves the previous cache as it was. The engine thread only encodes; the
// write, its sync and the rename happen on the writer's thread.
bool GamePlayer::saveProfile() {
    // Inside a SaveBatch the request is only noted, and true means accepted, not written. The end
    // of the outermost batch then does one real save for all the requests made meanwhile.
    if (_saveBatchDepth > 0) {
        _saveBatchWanted = true;
        return true;
    }
    ++_saveProfileCount;
    // The stream is a member so that its buffer can serve from save to save; the reserve below is
    // asked for again only when the capacity has dropped under it.
    _cacheStream.rewind();
    if (_cacheStream.getCapacity() < kEncoderReserve) {
        _cacheStream.setCapacity(kEncoderReserve);
    }
    // The version goes first because loadProfile reads it before anything else and refuses the
    // file when it differs.
    _cacheStream.write(kCacheVersion);
    if (!writeProfile(_cacheStream)) {
        KVLog("saveProfile() -> error saving profile into binary");
        _cacheStream.rewind();
        return false;
    }
    // True from here on means handed over, not on disk. A write that fails later shows up only in
    // the log callback given to the writer in the constructor.
    _cacheWriter->submit(_cacheStream, getCacheFilePath());
    return true;
}

// The password never reaches the disk in the clear: it is sealed as the top level is
// written, the profile itself untouched. Without a protected store to seal it, the
// entry is written empty and the next login brings it back.
bool GamePlayer::writeProfile(DataStream& stream) const {
    static const std::string kPasswordKey = "Password";
    const auto password = _profile.find(kPasswordKey);
    if (password == _profile.end()) {
        return stream.writeValueMap(_profile);
    }
    const std::string clear = password->second.asString();
    // An empty password is written as empty text without being sealed. On loading, empty sealed
    // text therefore reads as no password, while non-empty text that does not open is logged.
    const Variant sealed(clear.empty() ? std::string() : PlatformHelper::sealValue(clear));
    return stream.writeValueMapReplacing(_profile, kPasswordKey, sealed);
}

bool GamePlayer::flushProfile() { return _cacheWriter->flush(); }

// Batches may nest: each one raises the depth, and only the end of the outermost one can save.
GamePlayer::SaveBatch::SaveBatch(GamePlayer& player) : _player(player) { ++_player._saveBatchDepth; }

GamePlayer::SaveBatch::~SaveBatch() {
    if (--_player._saveBatchDepth == 0 && _player._saveBatchWanted) {
        // The wish is cleared and the depth is already 0, so the call below encodes the profile
        // instead of noting another wish.
        _player._saveBatchWanted = false;
        _player.saveProfile();
    }
}

// Removes the cache and the history file and then loads with no file present, which leaves a
// blank, repaired account. A damaged cache kept aside earlier is not touched.
void GamePlayer::resetProfile(bool restart) {
    ++_resetProfileCount;
    // A write still under way would bring the file back after its removal.
    flushProfile();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writable = files->getWritablePath();
    for (const std::string& path : {getCacheFilePath(), writable + GameLogic::kHistoryFileName}) {
        if (files->isFileExist(path)) {
            files->removeFile(path);
        }
    }
    // Stands between the removals and the next isFileExist in loadProfile, so that no file entry
    // remembered from before is used there.
    files->purgeCachedEntries();
    KVLog("resetProfile() -> loading local profile...");
    loadProfile();
    if (restart) {
        GameLogic::getInstance()->resetSceneLayer();
        GameServer* server = GameServer::getInstance();
        // Set before disconnect, so that the flag already holds when the end of the connection is
        // handled.
        server->_resetProfile = true;
        server->disconnect();
    }
}

// Gives the listed container keys the right kind, from the account down to each sailor, and leaves
// correct ones alone, so it can run as often as needed. Plain numbers and texts are not checked,
// since the getters fall back to a default. List entries of the wrong kind stay in place, so code
// walking the lists must still test each entry's type.
void GamePlayer::validateProfile() {
    ensureVector(_profile, "Products");
    ensureMap(_profile, "ModifiersTimeLeft");
    ensureVector(_profile, "FavoritePlayers");
    ensureMap(_profile, "Caps");
    for (auto& entry : _profile["Caps"].asValueMap()) {
        // A mistyped captain is skipped, not removed; getCaptain answers null for such a slot.
        if (entry.second.getType() != Variant::Type::MAP) {
            continue;
        }
        VariantMap& captain = entry.second.asValueMap();
        for (const char* key : {"Ships", "ShipCards", "RewardCollections", "Buildings"}) {
            ensureVector(captain, key);
        }
        for (const char* key : {"Marauders", "Defenders", "Achievements"}) {
            ensureMap(captain, key);
        }
        ensureVector(captain, "Quests");
        ensureMap(captain, "Statistic");
        ensureMap(captain, "CampaignData");
        ensureVector(captain, "SurvivalData");
        ensureVector(captain, "OperationData");
        for (Variant& ship : captain["Ships"].asValueVector()) {
            if (ship.getType() != Variant::Type::MAP) {
                continue;
            }
            // Must come before the loop below, which takes the list by reference and needs it to
            // be one.
            ensureVector(ship.asValueMap(), "Sailors");
            for (Variant& sailor : ship.asValueMap()["Sailors"].asValueVector()) {
                if (sailor.getType() == Variant::Type::MAP) {
                    ensureFourZeros(sailor.asValueMap(), "XPLevels");
                    ensureFourZeros(sailor.asValueMap(), "TimeLevels");
                }
            }
        }
    }
    // The fleet's keys are the fleet model's to repair.
    if (_clanManager) {
        _clanManager->validateProfile();
    }
}

// ---- The server's profile.

void GamePlayer::loadProfile(const VariantMap& profile) {
    // Nothing to load: the present account and its active captain stay as they are.
    if (profile.empty()) {
        KVLog("loadProfile() -> objProfile is empty");
        return;
    }
    ++_loadProfileCount;
    // The old account is repaired too, because the snapshots and the remembered values below are
    // read from it.
    validateProfile();
    // The captains as they were before the new profile arrives. generateGameEvents later compares
    // each one with its new state, so they have to be taken before _profile is assigned.
    std::array<VariantMap, kNationCount> snapshots;
    for (int slot = 0; slot < kNationCount; ++slot) {
        snapshots[slot] = getCaptainProfileForGameEvents(slot);
    }
    int rememberedSlot = getSlot();
    const int rememberedID = getPlayerID();
    // Tells a first login from a repeated one. The ID alone would not do, as a missing ID reads as
    // 0 and would equal a new ID that also reads as 0.
    const bool hadAccount = _profile.count("ID") != 0;

    // Repairing a mistyped "Caps" into an empty map would drop every captain: the
    // stored ones stay instead.
    Variant storedCaptains = _profile["Caps"];
    // Nothing is merged: a key the new profile leaves out is gone. That holds for "Caps" as well,
    // since only a "Caps" or a captain of the wrong kind brings stored data back, while an absent
    // one means no captain.
    _profile = profile;
    if (!isMapOrAbsent(_profile, "Caps")) {
        KVLog("GamePlayer::loadProfile() -> [Caps] of the wrong kind, stored captains kept");
        _profile["Caps"] = std::move(storedCaptains);
    } else if (_profile.count("Caps") != 0) {
        keepStoredCaptains(_profile["Caps"].asValueMap(), storedCaptains);
    }
    // The old slot may have no captain in the new profile, so none is active until
    // setActiveCaptain has checked it.
    _activeSlot = -1;
    validateProfile();
    // Taken once, so all captains and ships of this profile carry the same time.
    const int now = deviceSeconds();

    // An empty half of the pair would lock the account out at the next login.
    const std::string terminalID = getTerminalID();
    const std::string password = getPassword();
    if (terminalID.empty() || password.empty()) {
        KVLog("loadProfile() -> terminal id or password empty, stored pair kept");
    } else {
        GameServer::getInstance()->setTerminalID(terminalID, password);
    }
    increaseCapsAchievementValueTo(kPurchasedGoldAchievement, getPurchasedGold());

    int highestLevel = 0;
    for (auto& entry : getCaptains()) {
        if (entry.second.getType() != Variant::Type::MAP) {
            continue;
        }
        VariantMap& captain = entry.second.asValueMap();
        // The device's time at which this data arrived; it overwrites any "Time" the profile
        // brought along.
        captain["Time"] = Variant(now);
        for (Variant& ship : captain["Ships"].asValueVector()) {
            if (ship.getType() == Variant::Type::MAP) {
                ship.asValueMap()["Time"] = Variant(now);
            }
        }
        highestLevel = std::max(highestLevel, Helper::getMapInt(captain, "Level"));
    }

    const bool sameAccount = hadAccount && getPlayerID() == rememberedID;
    // A first login counts as another account as well. The read marks belong to the previous
    // player's messages, and the remembered slot to that player's captains, so both are dropped.
    if (!sameAccount) {
        Options* options = Options::GetInstance();
        for (int channel = 0; channel < kChatChannelCount; ++channel) {
            options->setLastReadMsgID(channel, 0);
        }
        options->SaveOptions();
        rememberedSlot = -1;
    }
    // Comes before the events are generated because it clears the effect queue and would drop
    // anything they had put there.
    setActiveCaptain(rememberedSlot);
    {
        SaveBatch batch(*this);
        // For another account the snapshots describe someone else's captains, and a comparison
        // would report level-ups and ships that never happened.
        if (sameAccount) {
            for (int slot = 0; slot < kNationCount; ++slot) {
                generateGameEvents(slot, snapshots[slot]);
            }
        }
        // Only notes the wish, as the batch is open. The file is written once when the block ends,
        // with the events included, and also when no event asked for a save.
        saveProfile();
    }
    CrashlyticsProxy::setValue("SupportID", getSupportIDPure().c_str());
    updateMenusWithResources();
    // A player who already has progress but no tutorial step is moved ahead: a best captain of
    // level 26 gives step 20, one of level 10 gives step 15, and level 1 stays at step 0.
    if (getTutorialStep() == 0) {
        if (highestLevel > 25) {
            setTutorialStep(20);
        } else if (highestLevel > 1) {
            setTutorialStep(15);
        }
    }
    notifyChatPlayerChanged();
}

// A slot without a captain leaves none active, and the server is then told slot -1 and ship 0. The
// assignment has to come first, since storeCurrSlot and the command both read the slot back
// through getSlot.
void GamePlayer::setActiveCaptain(int slot) {
    _activeSlot = hasCaptain(slot) ? slot : -1;
    _effectQueue.clear();
    storeCurrSlot();
    GameServer::getInstance()->sendProfileCommand(
        "activeSlot", VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(getActiveShipID())}});
}

void GamePlayer::storeCurrSlot() {
    Options* options = Options::GetInstance();
    if (options->GetOption(Options::STORE_CURR_SLOT).asInt() != getSlot()) {
        options->SetOption(Options::STORE_CURR_SLOT, getSlot());
    }
}

// A reply without "slot" reads as -1. With captain 2 active, a reply for slot 3 or without a slot
// gives false; with no captain active, a reply without a slot matches.
bool GamePlayer::checkCurrSlot(const VariantMap& reply) const {
    return Helper::getMapInt(reply, "slot", -1) == getSlot();
}

// Only the screens that are open are told; each reads what it shows from the account.
void GamePlayer::updateMenusWithResources() {
    if (MenuShopShip::_instance) {
        MenuShopShip::_instance->updateInfo();
    }
    if (MenuEquipment::_instance) {
        MenuEquipment::_instance->updateShipInfo();
    }
    if (MenuResearch::_instance) {
        MenuResearch::_instance->updateResources();
    }
    if (MenuClanInventory::_instance) {
        MenuClanInventory::_instance->updateGold();
    }
}

// The chat store follows the account: its channels (admin, fleet) and whether chat is
// open at all depend on who the player is and on the captains' levels.
void GamePlayer::notifyChatPlayerChanged() { ChatMessageCache::getInstance()->playerChanged(); }

// For a change of level alone: the player is the same, so just whether chat is open is looked at
// again.
void GamePlayer::notifyChatLevelChanged() { ChatMessageCache::getInstance()->updateEnabled(); }

// ---- Account-level keys.

int GamePlayer::getPlayerID() const { return Helper::getMapInt(_profile, "ID"); }
std::string GamePlayer::getName() const { return Helper::getMapString(_profile, "Name"); }
void GamePlayer::setNameLocal(const std::string& name) { _profile["Name"] = Variant(name); }
int GamePlayer::getIcon() const { return Helper::getMapInt(_profile, "Icon"); }
void GamePlayer::setIcon(int icon) { _profile["Icon"] = Variant(icon); }
int GamePlayer::getStatus() const { return Helper::getMapInt(_profile, "Status"); }
int GamePlayer::getClanRole() const { return Helper::getMapInt(_profile, "ClanRole"); }
void GamePlayer::setClanRoleLocal(int role) { _profile["ClanRole"] = Variant(role); }
int GamePlayer::getGold() const { return Helper::getMapInt(_profile, "Gold"); }

void GamePlayer::setGoldLocal(int gold) {
    _profile["Gold"] = Variant(gold);
    // The menus read the amount back from the account, so it has to be stored before they are
    // told.
    updateMenusWithResources();
}

int GamePlayer::getPurchasedGold() const { return Helper::getMapInt(_profile, "PurchasedGold"); }

void GamePlayer::setPurchasedGoldLocal(int gold) {
    _profile["PurchasedGold"] = Variant(gold);
    increaseCapsAchievementValueTo(kPurchasedGoldAchievement, gold);
}

int GamePlayer::getShowGold() const { return Helper::getMapInt(_profile, "ShowGold"); }
void GamePlayer::setShowGoldLocal(int gold) { _profile["ShowGold"] = Variant(gold); }
int GamePlayer::getPaid() const { return Helper::getMapInt(_profile, "Paid"); }
void GamePlayer::setPaidLocal(int paid) { _profile["Paid"] = Variant(paid); }
const VariantVector& GamePlayer::getProducts() const { return Helper::getMapVector(_profile, "Products"); }

void GamePlayer::setProductLocal(const VariantMap& product) {
    const int id = Helper::getMapInt(product, "ID");
    // Without an ID the product could not be found again by a later update, so it is ignored.
    if (id == 0) {
        return;
    }
    ensureVector(_profile, "Products");
    VariantVector& products = _profile["Products"].asValueVector();
    for (Variant& entry : products) {
        if (entry.getType() == Variant::Type::MAP && Helper::getMapInt(entry.asValueMap(), "ID") == id) {
            // A known product is replaced whole and keeps its position; a new one goes to the
            // front of the list.
            entry = Variant(product);
            return;
        }
    }
    products.insert(products.begin(), Variant(product));
}

int GamePlayer::getModifierBits() const { return Helper::getMapInt(_profile, "ModifierBits"); }
void GamePlayer::setModifierBits(int bits) { _profile["ModifierBits"] = Variant(bits); }
// Replaces the whole map, so a booster missing from timeLeft reads as 0 afterwards.
void GamePlayer::setModifiersTimeLeftLocal(const VariantMap& timeLeft) {
    _profile["ModifiersTimeLeft"] = Variant(timeLeft);
}
int GamePlayer::getPremiumDays() const { return Helper::getMapInt(_profile, "PremiumDays"); }
void GamePlayer::setPremiumDaysLocal(int days) { _profile["PremiumDays"] = Variant(days); }
int GamePlayer::getExtraBoostDays() const { return Helper::getMapInt(_profile, "ExtraBoostDays"); }
void GamePlayer::setExtraBoostDaysLocal(int days) { _profile["ExtraBoostDays"] = Variant(days); }
// Any value but 0 counts, a negative one too.
bool GamePlayer::isExtraBoost() const { return getExtraBoostDays() != 0; }
int GamePlayer::getRandomBox() const { return Helper::getMapInt(_profile, "RandomBox"); }
void GamePlayer::setRandomBoxLocal(int count) { _profile["RandomBox"] = Variant(count); }
const VariantVector& GamePlayer::getFavoritePlayers() const {
    return Helper::getMapVector(_profile, "FavoritePlayers");
}

std::vector<int> GamePlayer::getFavoritePlayerIDs() const {
    std::vector<int> ids;
    for (const Variant& id : getFavoritePlayers()) {
        ids.push_back(id.asInt());
    }
    return ids;
}

// Copies and searches the list on each call; a loop over many players does better to fetch
// getFavoritePlayerIDs once.
bool GamePlayer::isFavoritePlayer(int playerID) const {
    const std::vector<int> ids = getFavoritePlayerIDs();
    return std::find(ids.begin(), ids.end(), playerID) != ids.end();
}

std::string GamePlayer::getTerminalID() const { return Helper::getMapString(_profile, "TerminalID"); }
std::string GamePlayer::getPassword() const { return Helper::getMapString(_profile, "Password"); }
std::string GamePlayer::getSupportIDPure() const { return Helper::getMapString(_profile, "SupportID"); }

// Groups of four from the end, so a ten-character id reads 2-4-4.
std::string GamePlayer::getSupportID() const {
    std::string id = getSupportIDPure();
    if (id.size() <= 4) {
        return id;
    }
    std::string grouped = id;
    // Ten characters get a dash at 6 and then at 2; working backwards keeps the positions still to
    // come valid. Eight characters get one at 4 and stop, so there is no leading dash. The test
    // for pos > 4 keeps the unsigned subtraction from wrapping round.
    for (size_t pos = id.size() - 4; pos > 0; pos = pos > 4 ? pos - 4 : 0) {
        grouped.insert(pos, "-");
    }
    return grouped;
}

int GamePlayer::getCreationTime() const { return Helper::getMapInt(_profile, "CreationTime"); }

int GamePlayer::getAge() const {
    // A creation time ahead of the clock gives 0 rather than a negative age. A missing one reads
    // as 0, so the age is then the full clock value.
    return static_cast<int>(std::clamp<int64_t>(serverSeconds() - getCreationTime(), 0, INT_MAX));
}

int GamePlayer::getRating() const { return Helper::getMapInt(_profile, "Rating"); }
void GamePlayer::setRating(int rating) { _profile["Rating"] = Variant(rating); }
int GamePlayer::getRatingRoyal() const { return Helper::getMapInt(_profile, "RatingRoyal"); }
void GamePlayer::setRatingRoyal(int rating) { _profile["RatingRoyal"] = Variant(rating); }
int GamePlayer::getBestRating() const { return Helper::getMapInt(_profile, "BestRating"); }

// The stored value is what the leaderboard gets; a negative rating would wrap around
// as an unsigned score, so it is sent as 0.
void GamePlayer::setBestRating(int rating) {
    // Stored even when it is lower than before, and also when there is no service or leaderboard
    // to submit it to.
    _profile["BestRating"] = Variant(rating);
    GameService* service = SocialManager::getInstance()->gameService;
    if (service == nullptr) {
        return;
    }
    const std::string leaderboard = service->getRatingLeaderboardID();
    if (leaderboard.empty()) {
        return;
    }
    service->submitScore(leaderboard, static_cast<uint32_t>(std::max(0, getBestRating())));
}

int GamePlayer::getBestRatingRoyal() const { return Helper::getMapInt(_profile, "BestRatingRoyal"); }
void GamePlayer::setBestRatingRoyal(int rating) { _profile["BestRatingRoyal"] = Variant(rating); }
int GamePlayer::getLastRatingGold() const { return Helper::getMapInt(_profile, "LastRatingGold"); }
int GamePlayer::getLastRatingPlace() const { return Helper::getMapInt(_profile, "LastRatingPlace"); }
void GamePlayer::setLastRatingGold(int gold) { _profile["LastRatingGold"] = Variant(gold); }
int GamePlayer::getRoyalLastRatingGold() const { return Helper::getMapInt(_profile, "RoyalLastRatingGold"); }
int GamePlayer::getRoyalLastRatingPlace() const { return Helper::getMapInt(_profile, "RoyalLastRatingPlace"); }
void GamePlayer::setRoyalLastRatingGold(int gold) { _profile["RoyalLastRatingGold"] = Variant(gold); }
int GamePlayer::getDailyBonusDays() const { return Helper::getMapInt(_profile, "DailyBonusDays"); }
int GamePlayer::getDailyBonusGold() const { return Helper::getMapInt(_profile, "DailyBonusGold"); }
int GamePlayer::getReturnBonusGold() const { return Helper::getMapInt(_profile, "ReturnBonusGold"); }
int GamePlayer::getLastBeginnerBonusValue() const { return Helper::getMapInt(_profile, "LastBeginnerBonusValue"); }
int GamePlayer::getBeginnerBonusIndex() const { return Helper::getMapInt(_profile, "BeginnerBonusIndex"); }
int GamePlayer::getBanTimeLeft() const { return Helper::getMapInt(_profile, "BanTimeLeft"); }
int GamePlayer::getTutorialStep() const { return Helper::getMapInt(_profile, "TutorialStep"); }
int GamePlayer::getTutorialMission() const { return Helper::getMapInt(_profile, "TutorialMission"); }
std::string GamePlayer::getSocialID(int type) const {
    return Helper::getMapString(_profile, SocialClient::typeToFieldName(type));
}

void GamePlayer::setSocialID(int type, const std::string& id) {
    const std::string key = SocialClient::typeToFieldName(type);
    // A type without a field name is ignored; its id would otherwise land under an empty key.
    if (!key.empty()) {
        _profile[key] = Variant(id);
    }
}

// ---- Nations and captains.

VariantMap& GamePlayer::getCaptains() {
    // Creates "Caps" when it is missing, unlike getCaptain, which only looks. The reference points
    // into _profile, so it must not be held across a load.
    ensureMap(_profile, "Caps");
    return _profile["Caps"].asValueMap();
}

// Called many times a step: the keys are built once.
VariantMap* GamePlayer::getCaptain(int slot) {
    static const std::string kCapsKey = "Caps";
    static const std::array<std::string, kNationCount> kSlotKeys = {"0", "1", "2", "3", "4", "5", "6"};
    // Slot -1 is the usual value for no active captain and is answered with null, as is a slot
    // that is empty or of the wrong kind.
    if (slot < 0) {
        return nullptr;
    }
    // Uses find and not the index operator, which would insert the key. The const overload depends
    // on this lookup leaving the map unchanged.
    auto caps = _profile.find(kCapsKey);
    if (caps == _profile.end() || caps->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    VariantMap& map = caps->second.asValueMap();
    auto captain = slot < kNationCount ? map.find(kSlotKeys[slot]) : map.find(std::to_string(slot));
    if (captain == map.end() || captain->second.getType() != Variant::Type::MAP) {
        return nullptr;
    }
    // Points into _profile: a load or a new captain in this slot makes it stale, so it is fetched
    // anew rather than kept.
    return &captain->second.asValueMap();
}

// Casting const away holds only as long as the other overload does not modify the account.
const VariantMap* GamePlayer::getCaptain(int slot) const { return const_cast<GamePlayer*>(this)->getCaptain(slot); }

bool GamePlayer::hasCaptains() const { return !Helper::getMapMap(_profile, "Caps").empty(); }

// Answers with the captain's own "Slot" entry, not with _activeSlot. It is -1 when no captain is
// active and also when the active one lacks that entry.
int GamePlayer::getSlot() const {
    static const std::string kSlotKey = "Slot";
    const VariantMap* captain = getCaptain(_activeSlot);
    return captain ? Helper::getMapInt(*captain, kSlotKey, -1) : -1;
}

int GamePlayer::getActiveShipID() const {
    const VariantMap* captain = getCaptain(_activeSlot);
    return captain ? Helper::getMapInt(*captain, "ActiveShipID") : 0;
}

// 0 stands for a missing captain as well as for a missing key; use hasCaptain where the difference
// matters.
int GamePlayer::getCaptainInt(int slot, const char* key) const {
    const VariantMap* captain = getCaptain(slot);
    return captain ? Helper::getMapInt(*captain, key) : 0;
}

// Does nothing without a captain, so a stray update cannot create a half-filled one.
void GamePlayer::setCaptainInt(int slot, const char* key, int value) {
    if (VariantMap* captain = getCaptain(slot)) {
        (*captain)[key] = Variant(value);
    }
}

int GamePlayer::getCharID(int slot) const { return getCaptainInt(slot, "ID"); }

int GamePlayer::getSlotByCharID(int id) const {
    // 0 is what a captain without an ID reads as, so searching for it would find the wrong one.
    if (id == 0) {
        return -1;
    }
    for (const auto& entry : Helper::getMapMap(_profile, "Caps")) {
        if (entry.second.getType() == Variant::Type::MAP && Helper::getMapInt(entry.second.asValueMap(), "ID") == id) {
            return Helper::getMapInt(entry.second.asValueMap(), "Slot", -1);
        }
    }
    return -1;
}

std::string GamePlayer::getCharName(int slot) const {
    const VariantMap* captain = getCaptain(slot);
    return captain ? Helper::getMapString(*captain, "Name") : std::string();
}

// True once no captain carries a "Name" of its own, which includes an account without captains.
bool GamePlayer::isProfileUpgraded() const {
    for (int slot = 0; slot < kNationCount; ++slot) {
        if (!getCharName(slot).empty()) {
            return false;
        }
    }
    return true;
}

int GamePlayer::getLevel(int slot) const { return getCaptainInt(slot, "Level"); }
int GamePlayer::getXP() const { return getCaptainInt(getSlot(), "XP"); }

bool GamePlayer::hasNationsWithMinLevel(int level) const {
    for (int slot = 0; slot < kNationCount; ++slot) {
        // The hasCaptain test matters for a level of 0 or less: an empty slot reads as level 0 and
        // would pass.
        if (hasCaptain(slot) && getLevel(slot) >= level) {
            return true;
        }
    }
    return false;
}

// Nation IDs count from 1 and slots from 0, so nation 3 belongs in slot 2. The call only sends the
// request; the captain appears once the reply reaches handleCreateNation.
void GamePlayer::createNation(int nationID) {
    KVLog("createNation() -> ID[%i]", nationID);
    if (hasCaptain(nationID - 1)) {
        engine::log("createNation([%i]) -> already created", nationID);
        return;
    }
    GameServer::getInstance()->sendProfileCommand("createNation", VariantMap{{"nationID", Variant(nationID)}}, this,
                                                  [this](const VariantMap& reply) { handleCreateNation(reply); });
}

// A reply without a valid nation or captain id cannot be placed in a slot.
void GamePlayer::handleCreateNation(const VariantMap& reply) {
    const int nationID = Helper::getMapInt(reply, "nationID");
    const int charID = Helper::getMapInt(reply, "charID");
    const int slot = nationID - 1;
    // A missing nationID reads as 0 and gives slot -1. The charID has to be looked for by key, as
    // its absence would also read as 0.
    if (slot < 0 || slot >= kNationCount || reply.count("charID") == 0) {
        KVLog("handleCreateNation() -> invalid reply nationID[%i] charID[%i]", nationID, charID);
        return;
    }
    VariantMap captain = createCaptainImp(slot);
    captain["ID"] = Variant(charID);
    captain["XP"] = Variant(0);
    captain["Level"] = Variant(1);
    // The starting amounts are written straight into the map and so are not limited by the depots,
    // as setSteelLocal and its siblings would do.
    captain["Steel"] = Variant(100000);
    captain["Oil"] = Variant(5000);
    captain["Debris"] = Variant(50);
    captain["CrewPoints"] = Variant(300);
    captain["RangePoints"] = Variant(600);
    // Must precede setActiveCaptain, which looks the captain up and would otherwise make none
    // active. The save follows both.
    getCaptains()[std::to_string(slot)] = Variant(captain);
    setActiveCaptain(slot);
    saveProfile();
    KVLog("MenuSelectNation from createNation handler");
    // If no screen can be made, the captain stays created, active and saved, and the scene simply
    // does not change.
    if (MenuSelectNation* screen = MenuSelectNation::create()) {
        GameLogic::getInstance()->transitionToSceneLayer(screen, 1.0f, engine::Color3B(255, 255, 255));
    }
}

// Builds a blank captain and returns it without storing it. Its numbers start at 0, the level too,
// so the caller has to fill in the ID and the starting values.
VariantMap GamePlayer::createCaptainImp(int slot) {
    VariantMap captain;
    captain["Slot"] = Variant(slot);
    for (const char* key :
         {"ID", "Level", "XP", "Steel", "Oil", "Debris", "RangePoints", "CrewPoints", "CrewXP", "ActiveShipID"}) {
        captain[key] = Variant(0);
    }
    for (const char* key : {"Ships", "ShipCards", "RewardCollections"}) {
        captain[key] = Variant(VariantVector());
    }
    captain["Achievements"] = Variant(VariantMap());
    captain["Statistic"] = Variant(VariantMap());
    captain["Quests"] = Variant(VariantVector());
    captain["GameEvents"] = Variant(VariantVector());
    captain["Time"] = Variant(deviceSeconds());
    VariantVector buildings;
    // The order is part of the data: capacityOf finds a building at its type - 1, so the entries
    // must be added from 1 to 8 without a gap.
    for (int type = 1; type <= 8; ++type) {
        VariantMap building{
            {"Type", Variant(type)}, {"Level", Variant(1)}, {"Built", Variant(true)}, {"ElapsedTime", Variant(0)}};
        // The range, the oil production and the steel production are the buildings that carry
        // production counters.
        if (type == 2 || type == 4 || type == 6) {
            building["Produced"] = Variant(0);
            building["RealProduced"] = Variant(0);
        }
        buildings.push_back(Variant(building));
    }
    captain["Buildings"] = Variant(buildings);
    captain["Marauders"] = Variant(VariantMap{{"Ships", Variant(emptyShips(6))}});
    VariantVector weapons;
    // Weapons start at level 0 where the buildings start at 1, but count as built with no time
    // left, so no work is under way on them.
    for (int type = 1; type <= 8; ++type) {
        weapons.push_back(Variant(VariantMap{
            {"Type", Variant(type)}, {"Level", Variant(0)}, {"TimeLeft", Variant(0)}, {"Built", Variant(true)}}));
    }
    captain["Defenders"] = Variant(VariantMap{{"Ships", Variant(emptyShips(6))}, {"Weapons", Variant(weapons)}});
    captain["CampaignChapter"] = Variant(0);
    captain["CampaignMission"] = Variant(0);
    captain["CampaignData"] = Variant(VariantMap());
    // These lists get their full length here; validateProfile would supply only an empty list for
    // a missing one.
    captain["SurvivalData"] = Variant(zeros(4));
    captain["OperationData"] = Variant(zeros(6));
    return captain;
}

// ---- Resources.

int GamePlayer::getSteel(int slot) const { return getCaptainInt(slot, "Steel"); }
// Fuel in the code is "Oil" in the stored captain; the setter uses the same key.
int GamePlayer::getFuel(int slot) const { return getCaptainInt(slot, "Oil"); }
int GamePlayer::getDebris(int slot) const { return getCaptainInt(slot, "Debris"); }
int GamePlayer::getRangePoints(int slot) const { return getCaptainInt(slot, "RangePoints"); }
int GamePlayer::getCrewPoints(int slot) const { return getCaptainInt(slot, "CrewPoints"); }
int GamePlayer::getCrewXP(int slot) const { return getCaptainInt(slot, "CrewXP"); }

// The building counts at its built level: one lower while its upgrade is not built yet.
int GamePlayer::capacityOf(int slot, int buildingType) const {
    const VariantMap* captain = getCaptain(slot);
    if (!captain) {
        return 0;
    }
    const VariantVector& buildings = Helper::getMapVector(*captain, "Buildings");
    // Guards the upper end only, so buildingType must be at least 1, as the index is one lower. A
    // list too short or an entry of the wrong kind gives a capacity of 0.
    if (static_cast<size_t>(buildingType) > buildings.size() ||
        buildings[buildingType - 1].getType() != Variant::Type::MAP) {
        return 0;
    }
    const VariantMap& building = buildings[buildingType - 1].asValueMap();
    int level = Helper::getMapInt(building, "Level");
    // A building of level 5 with "Built" false is looked up at level 4. A missing "Built" counts
    // as built.
    if (!Helper::getMapBool(building, "Built", true)) {
        --level;
    }
    return Helper::getMapInt(Zarezaduv::getInstance()->getBuildingData(buildingType, level), "Store");
}

// The numbers here and in the next three getters are EBuildingType values.
int GamePlayer::getSteelDepotCapacity(int slot) const { return capacityOf(slot, 7); }
int GamePlayer::getFuelDepotCapacity(int slot) const { return capacityOf(slot, 5); }
// Debris has no depot of its own; the research center, type 8, sets its limit.
int GamePlayer::getDebrisCapacity(int slot) const { return capacityOf(slot, 8); }
// The range's "Store" counts in hundreds, so a value of 6 allows 600 points.
int GamePlayer::getRangePointsCapacity(int slot) const { return capacityOf(slot, 2) * 100; }

// What the range building has produced counts before it is collected.
int GamePlayer::getRangePointsReal() const { return getRangePoints() + getProducedRangePoints(getSlot()); }

void GamePlayer::setSteelLocal(int slot, int value) {
    if (!hasCaptain(slot)) {
        return;
    }
    // Limited from above only: with room for 50000, a value of 60000 is stored as 50000, while a
    // negative value passes unchanged. A capacity of 0 turns any positive amount into 0.
    setCaptainInt(slot, "Steel", std::min(value, getSteelDepotCapacity(slot)));
    // The open menus show the active captain, so a change to another one needs no refresh.
    if (slot == getSlot()) {
        updateMenusWithResources();
    }
}

void GamePlayer::setFuelLocal(int slot, int value) {
    if (!hasCaptain(slot)) {
        return;
    }
    setCaptainInt(slot, "Oil", std::min(value, getFuelDepotCapacity(slot)));
    if (slot == getSlot()) {
        updateMenusWithResources();
    }
}

void GamePlayer::setDebrisLocal(int slot, int value) {
    if (!hasCaptain(slot)) {
        return;
    }
    setCaptainInt(slot, "Debris", std::min(value, getDebrisCapacity(slot)));
    if (slot == getSlot()) {
        updateMenusWithResources();
    }
}

void GamePlayer::setRangePointsLocal(int slot, int value) {
    if (hasCaptain(slot)) {
        // Capped like the other resources, but the open menus are not told.
        setCaptainInt(slot, "RangePoints", std::min(value, getRangePointsCapacity(slot)));
    }
}

// Crew points and crew XP have no building that limits them, so they are stored as given.
void GamePlayer::setCrewPointsLocal(int slot, int value) { setCaptainInt(slot, "CrewPoints", value); }
void GamePlayer::setCrewXPLocal(int slot, int value) { setCaptainInt(slot, "CrewXP", value); }

// Gold belongs to the account and the rest to a captain. It comes back both through its reference
// and as the result.
int GamePlayer::getResources(int& xp, int& level, int& steel, int& fuel, int& gold) const {
    xp = getXP();
    level = getLevel();
    steel = getSteel();
    fuel = getFuel();
    gold = getGold();
    return gold;
}

void GamePlayer::setXPAndLevelLocal(int slot, int xp, int level) {
    VariantMap* captain = getCaptain(slot);
    if (!captain) {
        return;
    }
    // Read before the new level is written, as the comparison below needs the old one.
    const int old = Helper::getMapInt(*captain, "Level");
    (*captain)["XP"] = Variant(xp);
    (*captain)["Level"] = Variant(level);
    // A jump over several levels adds one event: going from 3 to 5 reports level 5 only. An equal
    // or lower level is stored without an event.
    if (old < level) {
        addCaptainLevelUpEvent(slot, level);
        KVLog("Level UP! %d", level);
    }
    if (slot == getSlot()) {
        notifyChatLevelChanged();
    }
}

void GamePlayer::addCaptainLevelUpEvent(int slot, int level) {
    // Type 0 is EGameEventType::LevelUp.
    addGameEvent(slot, VariantMap{{"type", Variant(0)}, {"level", Variant(level)}});
    GameAnalytics::getInstance()->eventLevel(level);
}

// ---- Boosters.

bool GamePlayer::hasModifierBit(ModifierType type) const {
    const int bit = static_cast<int>(type);
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined, so such types
    // are answered with false first.
    if (bit < 0 || bit >= 32) {
        return false;
    }
    // The cast to unsigned keeps bit 31 from being treated as a sign. With the bits at 5, binary
    // 101, types 0 and 2 are set and type 1 is not.
    return (static_cast<uint32_t>(getModifierBits()) >> bit) & 1u;
}

// The times are keyed by the booster's name, not its number; one without an entry has 0 left.
int GamePlayer::getModifierTimeLeft(ModifierType type) const {
    return Helper::getMapInt(Helper::getMapMap(_profile, "ModifiersTimeLeft"),
                             Zarezaduv::getModifierTypeName(static_cast<int>(type)));
}

int GamePlayer::getClanEnsignTimeLeft(int since) const {
    // With since at 1000000 and the clock at 1100000, 504800 seconds are left; once the seven days
    // are over the result stays 0. The sum is made in 64 bits because since plus a week could
    // overflow an int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{since} + kEnsignSeconds - serverSeconds(), 0, INT_MAX));
}
