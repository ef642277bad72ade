// The client-side model of the player's account (the profile): the last account map
// the server sent, changed locally by replies and pushes, cached in
// "player_local_default.bin" in the writable folder and read again at start, before
// the session is logged in. It also holds the seven nation captains ("Caps") with
// their resources, capacities, experience and levels, and the active one.
// One instance, created on first use and kept to the end of the process; it owns the
// fleet manager and the cache file's writer. Engine thread only, except for the cache
// writer's own thread, which only ever sees encoded bytes.
#pragma once

#include "foundation/DataStream.h"
#include "foundation/EShipClass.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "player/EBuildingType.h"
#include "player/EDefenceWeaponType.h"
#include "player/EGameEventType.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class BackgroundFileWriter;
class ClanManager;

class GamePlayer : public GameServerDelegate {
public:
    enum ModifierType { StarterBoost = 0, CaptainBoost = 1, CrewBoost = 2, DailyBonus = 3 };

    static constexpr int kCacheVersion = 1;
    static constexpr const char* kCacheFileName = "player_local_default.bin";
    // Where a cache that does not load is kept, beside it.
    static constexpr const char* kBrokenCacheSuffix = ".broken";
    static constexpr int kNationCount = 7;
    static constexpr int kEncoderReserve = 2 * 1024 * 1024;

    static GamePlayer* getInstance();
    // Null when it was never created.
    static GamePlayer* getInstanceIfExists() { return _instance; }
    // Test only: destroys the account (the next getInstance() reads the cache again).
    static void destroyInstance();
    ~GamePlayer() override;

    // The full path of the cache file in the writable folder.
    static std::string getCacheFilePath();

    VariantMap& getProfile() { return _profile; }
    const VariantMap& getProfile() const { return _profile; }
    ClanManager* getClanManager() const { return _clanManager.get(); }

    // ---- Life cycle of the profile.
    // Replaces the profile by the cache file's content (empty when there is none).
    void loadProfile();
    // Encodes the whole profile and hands it to the cache writer, which replaces the file
    // off this thread; false when the encoding failed (the old file stays). Within a
    // SaveBatch it only notes that the batch must save.
    bool saveProfile();
    // Returns once the newest save is on disk; false when that write failed (logged, the
    // old file kept). Before the process may stop, and before the files are removed.
    bool flushProfile();
    // Saves made while one is alive become one save when the outermost ends, so a step or
    // a reply that raises several game events writes the cache once, after its state.
    class SaveBatch {
    public:
        explicit SaveBatch(GamePlayer& player);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        GamePlayer& _player;
    };
    // Deletes the local files and reloads; `restart` also starts the session over.
    void resetProfile(bool restart);
    // Adopts the server's profile (the first room join after a login).
    void loadProfile(const VariantMap& profile);
    // Replaces mistyped container keys by empty containers, in place.
    void validateProfile();
    // Makes a nation active (-1: none) and tells the server.
    void setActiveCaptain(int slot);
    void registerResponseHandlers();
    // The reply's "slot" is the active slot.
    bool checkCurrSlot(const VariantMap& reply) const;
    void setGodMode(bool /*enabled*/) {}
    void cheat() {}
    void updateMenusWithResources();
    // Advances the active nation's harbour timers (once a second).
    void updateActiveCaptain();

    int getLoadProfileCount() const { return _loadProfileCount; }
    int getResetProfileCount() const { return _resetProfileCount; }
    // Test only: the saves encoded since construction.
    int getSaveProfileCount() const { return _saveProfileCount; }

    // ---- Battle.
    // The local player's team in the current battle; the battle registry sets it when
    // it builds the player's online ship, battle code compares ship teams with it.
    int getBattleTeam() const { return _battleTeam; }
    void setBattleTeam(int team) { _battleTeam = team; }

    // ---- Account-level keys.
    int getPlayerID() const;
    std::string getName() const;
    void setNameLocal(const std::string& name);
    int getIcon() const;
    void setIcon(int icon);
    int getStatus() const;
    int getClanRole() const;
    void setClanRoleLocal(int role);
    int getGold() const;
    void setGoldLocal(int gold);
    int getPurchasedGold() const;
    void setPurchasedGoldLocal(int gold);
    int getShowGold() const;
    void setShowGoldLocal(int gold);
    int getPaid() const;
    void setPaidLocal(int paid);
    const VariantVector& getProducts() const;
    void setProductLocal(const VariantMap& product);
    int getModifierBits() const;
    void setModifierBits(int bits);
    void setModifiersTimeLeftLocal(const VariantMap& timeLeft);
    int getPremiumDays() const;
    void setPremiumDaysLocal(int days);
    int getExtraBoostDays() const;
    void setExtraBoostDaysLocal(int days);
    bool isExtraBoost() const;
    int getRandomBox() const;
    void setRandomBoxLocal(int count);
    const VariantVector& getFavoritePlayers() const;
    std::vector<int> getFavoritePlayerIDs() const;
    bool isFavoritePlayer(int playerID) const;
    bool isPlayerInFavorites(int playerID) const { return isFavoritePlayer(playerID); }
    std::string getTerminalID() const;
    std::string getPassword() const;
    std::string getSupportIDPure() const;
    std::string getSupportID() const;
    int getCreationTime() const;
    int getAge() const;
    int getRating() const;
    void setRating(int rating);
    int getRatingRoyal() const;
    void setRatingRoyal(int rating);
    int getBestRating() const;
    void setBestRating(int rating);
    int getBestRatingRoyal() const;
    void setBestRatingRoyal(int rating);
    int getLastRatingGold() const;
    int getLastRatingPlace() const;
    void setLastRatingGold(int gold);
    int getRoyalLastRatingGold() const;
    int getRoyalLastRatingPlace() const;
    void setRoyalLastRatingGold(int gold);
    int getDailyBonusDays() const;
    int getDailyBonusGold() const;
    int getReturnBonusGold() const;
    int getLastBeginnerBonusValue() const;
    int getBeginnerBonusIndex() const;
    int getBanTimeLeft() const;
    int getTutorialStep() const;
    int getTutorialMission() const;
    std::string getChatLang() const;
    std::string getSocialID(int type) const;
    void setSocialID(int type, const std::string& id);

    // Shows the gold the account received since it was last shown.
    void handleShowGold();

    // ---- Nations and captains.
    VariantMap& getCaptains();
    VariantMap* getCaptain(int slot);
    const VariantMap* getCaptain(int slot) const;
    bool hasCaptain(int slot) const { return getCaptain(slot) != nullptr; }
    bool hasCaptains() const;
    // The active slot, -1 without active captain.
    int getSlot() const;
    int getNation() const { return getSlot() + 1; }
    int getActiveShipID() const;
    int getCharID(int slot) const;
    int getSlotByCharID(int id) const;
    std::string getCharName(int slot) const;
    bool isProfileUpgraded() const;
    int getLevel(int slot) const;
    int getLevel() const { return getLevel(getSlot()); }
    int getXP() const;
    bool hasNationsWithMinLevel(int level) const;
    void createNation(int nationID);
    static VariantMap createCaptainImp(int slot);

    // ---- Resources (the forms without slot use the active slot).
    int getSteel(int slot) const;
    int getSteel() const { return getSteel(getSlot()); }
    int getFuel(int slot) const;
    int getFuel() const { return getFuel(getSlot()); }
    int getDebris(int slot) const;
    int getDebris() const { return getDebris(getSlot()); }
    int getRangePoints(int slot) const;
    int getRangePoints() const { return getRangePoints(getSlot()); }
    int getCrewPoints(int slot) const;
    int getCrewPoints() const { return getCrewPoints(getSlot()); }
    int getCrewXP(int slot) const;
    int getCrewXP() const { return getCrewXP(getSlot()); }
    int getSteelDepotCapacity(int slot) const;
    int getFuelDepotCapacity(int slot) const;
    int getDebrisCapacity(int slot) const;
    int getRangePointsCapacity(int slot) const;
    int getRangePointsReal() const;
    void setSteelLocal(int slot, int value);
    void setSteelLocal(int value) { setSteelLocal(getSlot(), value); }
    void setFuelLocal(int slot, int value);
    void setFuelLocal(int value) { setFuelLocal(getSlot(), value); }
    void setDebrisLocal(int slot, int value);
    void setDebrisLocal(int value) { setDebrisLocal(getSlot(), value); }
    void setRangePointsLocal(int slot, int value);
    void setRangePointsLocal(int value) { setRangePointsLocal(getSlot(), value); }
    void setCrewPointsLocal(int slot, int value);
    void setCrewPointsLocal(int value) { setCrewPointsLocal(getSlot(), value); }
    void setCrewXPLocal(int slot, int value);
    void setCrewXPLocal(int value) { setCrewXPLocal(getSlot(), value); }
    int getResources(int& xp, int& level, int& steel, int& fuel, int& gold) const;
    void setXPAndLevelLocal(int slot, int xp, int level);
    void setXPAndLevelLocal(int xp, int level) { setXPAndLevelLocal(getSlot(), xp, level); }
    void addCaptainLevelUpEvent(int slot, int level);

    // ---- Boosters and ratings.
    bool hasModifierBit(ModifierType type) const;
    int getStarterScale() const { return hasModifierBit(StarterBoost) ? 2 : 1; }
    int getCrewXPScale() const { return hasModifierBit(CrewBoost) ? 2 : 1; }
    int getModifierTimeLeft(ModifierType type) const;
    int getClanEnsignTimeLeft(int since) const;

    // ---- Calls into neighbouring parts of the account model.
    // Queues a game event of a slot for its banner.
    void addGameEvent(int slot, const VariantMap& event);
    const std::deque<VariantMap>& getEffectQueue() const { return _effectQueue; }
    // The copy of a nation that game-event detection compares against (empty without
    // captain), and the detection itself: the events of every level finished since.
    VariantMap getCaptainProfileForGameEvents(int slot) const;
    void generateGameEvents(int slot, const VariantMap& snapshot);
    // Raises one achievement of every captain to at least `value`.
    void increaseCapsAchievementValueTo(int achievementID, int value);
    // The tutorial step, sent to the server.
    void setTutorialStep(int step);

    // ---- Ships of the captains (the player's ships are those of the active captain).
    // Returned pointers stay valid until the same "Ships" vector changes.
    using ShipFilter = std::function<bool(const VariantMap& ship)>;
    static std::string getEquipmentLinePrefix(int line);
    VariantVector* getShips(int slot);
    VariantVector* getPlayerShips();
    int getPlayerShipsCount();
    static VariantMap* getCaptainShip(VariantMap& captain, int shipID);
    VariantMap* getActiveCaptainShip(int shipID);
    VariantMap* getPlayerShip(int shipID);
    bool hasPlayerShip(int shipID) { return getPlayerShip(shipID) != nullptr; }
    VariantMap* getShip(int shipID);
    int getShipType(int shipID);
    std::string getShipName(int shipID);
    VariantMap* getShipByType(int type);
    int getPlayerShipID(int type);
    bool hasPlayerShipType(int type) { return getPlayerShipID(type) != 0; }
    int getPlayerShipType(int shipID);
    std::vector<VariantMap*> getAllShips();
    VariantVector getAllShips(const ShipFilter& filter);
    VariantVector getPlayerShips(const ShipFilter& filter);
    bool hasPlayerShips(const ShipFilter& filter);
    ShipFilter freeShipsFilter();
    ShipFilter builtShipsFilter();
    ShipFilter builtFreeShipsFilter();
    ShipFilter builtFreeShipsClassFilter(EShipClass shipClass, bool withVariants);
    VariantVector getPlayerBuiltFreeShips() { return getPlayerShips(builtFreeShipsFilter()); }
    bool hasPlayerFreeShips() { return hasPlayerShips(freeShipsFilter()); }
    VariantVector getPlayerBuiltFreeShipsByClass(EShipClass shipClass, bool withVariants);
    bool hasPlayerBuiltFreeShipsByClass(EShipClass shipClass, bool withVariants);
    // Completes a ship whose construction time has run out.
    bool isShipBuilt(int shipID);
    int getShipBuildTime(int shipID);
    int getShipTimeLeft(int shipID);
    float getShipBuildPercent(int shipID);
    bool isPlayerShipFree(int shipID);
    bool isMarauderShip(int slot, int shipID);
    bool isDefenderShip(int slot, int shipID);
    // The raid and defence position of a ship in a slot, -1 when it holds none.
    int getMarauderShipSlot(int slot, int shipID);
    int getDefenderShipSlot(int slot, int shipID);
    int getPlayerLastBuiltFreeShipID(int shipID);
    VariantMap* getActiveShip() { return getPlayerShip(getActiveShipID()); }
    bool hasActiveShip() { return getActiveShip() != nullptr; }
    std::string getPlayerShipCustomName(int shipID);
    std::string getActiveShipName();
    bool isActiveShipRenamed();
    void createShip(int slot, int shipID, int type, const std::string& name, int buildTime);
    void deleteShip(int slot, int shipID);
    void deleteShipCardByID(int cardID);
    VariantVector* getShipCards();
    // The active captain's card of a ship type, null when it has none.
    VariantMap* getShipCard(int type);
    bool hasShipCard(int type) { return getShipCard(type) != nullptr; }

    // ---- Ship commands: each checks locally, sends one profile command and applies the
    // reply to the ship model. The bool ones answer whether the command was sent.
    static constexpr int kRenameShipGold = 10;
    bool buyShip(int type, const std::string& name);
    bool buildShip(int type);
    bool finishShipBuilding(int shipID);
    void disassemblyShip(int shipID);
    void setActiveShip(int shipID);
    bool renameActiveShip(const std::string& name);
    void setActiveShipName(const std::string& name);
    // A ship of a verified store purchase; it goes to the captain of its "slot".
    void handlePurchaseShip(const VariantMap& purchase);
    void handleBuyShip(const VariantMap& reply);
    void handleBuildShip(const VariantMap& reply);
    void handleFinishShipBuilding(const VariantMap& reply);
    void handleDisassemblyShip(const VariantMap& reply);
    void handleRenameShip(const VariantMap& reply);
    // Queues the ship-built game event of a slot.
    void addShipBuiltEvent(int slot, int shipType);
    // Applies a ship state sent by the server.
    void handleShipUpdateState(const VariantMap& state, bool local);
    // Applies the achievement values a reply carries.
    void applyAchievementsFromParams(const VariantMap& params);
    // Apply the server's states of several ships, of one equipment line and of one sailor.
    void handleShipsUpdateState(const VariantVector& states, bool withEvents);
    void handleEquipmentUpdateState(const VariantMap& state, bool withEvents);
    void handleSailorUpdateState(const VariantMap& state, bool withEvents);
    // Queue the equipment and crew level-up game events of a slot.
    void addEquipmentLevelUpEvent(int slot, int shipType, int line, int level);
    void addSailorLevelUpEvent(int slot, int shipType, int sailorType, int level);

    // ---- Buildings and defence weapons of the harbour. A level is the one being reached;
    // while not built, the building or weapon still works at the level below.
    const VariantMap* getBuilding(int slot, EBuildingType type) const;
    const VariantMap* getBuilding(EBuildingType type) const { return getBuilding(getSlot(), type); }
    int getBuildingLevel(int slot, EBuildingType type) const;
    int getBuildingLevel(EBuildingType type) const { return getBuildingLevel(getSlot(), type); }
    bool isBuildingUpgradeBuilt(int slot, EBuildingType type) const;
    bool isBuildingUpgradeBuilt(EBuildingType type) const { return isBuildingUpgradeBuilt(getSlot(), type); }
    int getBuildingBuiltLevel(int slot, EBuildingType type) const;
    int getBuildingBuiltLevel(EBuildingType type) const { return getBuildingBuiltLevel(getSlot(), type); }
    int getBuildingTimeLeft(int slot, EBuildingType type) const;
    float getBuildingUpgradePercent(int slot, EBuildingType type) const;
    int getProducedSteel(int slot) const;
    int getProducedSteel() const { return getProducedSteel(getSlot()); }
    int getProducedOil(int slot) const;
    int getProducedOil() const { return getProducedOil(getSlot()); }
    int getProducedRangePoints(int slot) const;
    int getShipCardCapacity(int slot) const;
    int getShipCardCapacity() const { return getShipCardCapacity(getSlot()); }
    bool isAnyBuildingUnderUpgrade() const;
    const VariantMap* getDefenceWeapon(EDefenceWeaponType type) const;
    int getDefenceWeaponLevel(EDefenceWeaponType type) const;
    int getDefenceWeaponTimeLeft(EDefenceWeaponType type) const;
    bool isDefenceWeaponUpgradeBuilt(EDefenceWeaponType type) const;
    int getDefenceWeaponBuiltLevel(EDefenceWeaponType type) const;
    float getDefenceWeaponUpgradePercent(EDefenceWeaponType type) const;

    // ---- Buildings and defence weapons: local level changes, the commands that start and
    // finish upgrades and fill the depots, and their replies. Replies for another nation
    // than the active one are ignored.
    using CommandCallback = std::function<void(const VariantMap& reply)>;
    // Both settle the harbour's elapsed time first, so the old level keeps what it made.
    void setBuildingLevel(EBuildingType type, int level);
    void setDefenceWeaponLevel(EDefenceWeaponType type, int level);
    void resetProducedRangePoints();
    void upgradeBuilding(EBuildingType type);
    void finishBuildingUpgrade(EBuildingType type);
    void moveProducedSteelToDepot(int amount);
    void moveProducedOilToDepot(int amount);
    // The caller's callback, when given, also receives the reply.
    void upgradeDefenceWeapon(EDefenceWeaponType type, GameServerDelegate* owner = nullptr,
                              const CommandCallback& callback = {});
    void finishDefenceWeaponUpgrade(EDefenceWeaponType type);
    void handleUpgradeBuilding(const VariantMap& reply);
    void handleFinishBuildingUpgrade(const VariantMap& reply);
    void handleMoveProducedSteelToDepot(const VariantMap& reply);
    void handleMoveProducedOilToDepot(const VariantMap& reply);
    void handleUpgradeDefenceWeapon(const VariantMap& reply);
    void handleFinishDefenceWeaponUpgrade(const VariantMap& reply);
    // Apply the server's state of one building or defence weapon.
    void handleBuildingUpdateState(const VariantMap& state, bool withEvents);
    void handleDefenceWeaponUpdateState(const VariantMap& state, bool withEvents);

    // ---- Harbour timers: the sub-steps of updateActiveCaptain(), in the order it runs them.
    bool isPremium() const;
    void updateActiveCaptainBuildings(int elapsed);
    void updateActiveCaptainDefenceWeapons(int elapsed);
    void updateActiveCaptainShips();
    // One ship's countdowns over `seconds`; true when it called out of the step (an
    // event, a command), after which the ship list is fetched again.
    bool updateShipTimers(VariantMap& ship, int seconds);

    // ---- Game events: queued in the captain's "GameEvents", shown as banners every 2 s
    // and, on a harbour screen, as effects every 3 s.
    static constexpr int kBannerInterval = 2;
    static constexpr int kEffectInterval = 3;
    void addGameEvent(int slot, EGameEventType type, VariantMap params);
    // Empty for a slot without captain.
    const VariantVector& getGameEvents(int slot);
    void addShipUnlockEvent(int slot, int shipType);
    void addBuildingLevelUpEvent(int slot, EBuildingType type, int level);
    void addDefWeaponLevelUpEvent(int slot, EDefenceWeaponType type, int level);
    void updateActiveCaptainGameEvents(int elapsed);
    void handleGameEvent(VariantMap event);
    void handleGameEventEffect(VariantMap event);

    // ---- Equipment lines of the player's ships, their slots, extra slots and hull strength.
    // A line's level counts the upgrades bought, one still under construction included;
    // its built level leaves that one out; its current level is the one in use.
    static constexpr int kEquipmentLineCount = 6;
    static constexpr int kBaseEquipmentSlots = 8;
    static constexpr int kMaxExtraSlots = 3;
    static constexpr int kMaxStrength = 10;
    int getShipUpgrade(int shipID, int line);
    std::vector<int> getShipUpgrades(int shipID);
    int getShipUpgradesCount(int shipID);
    bool isShipUpgradeBuilt(int shipID, int line);
    int getShipBuiltUpgrade(int shipID, int line);
    std::vector<int> getShipBuiltUpgrades(int shipID);
    int getShipBuiltUpgradesCount(int shipID);
    int getShipCurrentUpgrade(int shipID, int line);
    std::vector<int> getShipCurrentUpgrades(int shipID);
    // The slots in use.
    int getShipCurrentUpgradesCount(int shipID);
    bool isShipUpgrading(int shipID);
    int getShipFreeUpgradeSlotsCount(int shipID);
    int getShipExtraSlots(int shipID);
    int getShipStrength(int shipID);
    int getShipUpgradeTimeLeft(int shipID, int line);
    float getShipUpgradeBuildPercent(int shipID, int line);
    // Line type text to the line's built (current) level; the later of two equal texts wins.
    VariantMap getShipBuiltUpgradesByTypes(int shipID);
    VariantMap getShipCurrentUpgradesByTypes(int shipID);
    void upgradeShip(int shipID, int line);
    bool finishShipUpgrade(int shipID, int line);
    void setShipCurrentUpgrade(int shipID, int line, int level);
    void resetShipCurrentUpgrades(int shipID);
    void buyShipExtraSlot(int shipID, const std::vector<int>& cardIDs);
    void upgradeShipStrength(int shipID, const std::vector<int>& cardIDs);
    void handleUpgradeShip(const VariantMap& reply);
    void handleFinishShipUpgrade(const VariantMap& reply);
    void handleSetShipCurrentUpgrade(const VariantMap& reply);
    void handleResetShipCurrentUpgrades(const VariantMap& reply);
    void handleBuyShipExtraSlot(const VariantMap& reply);
    void handleUpgradeShipStrength(const VariantMap& reply);

    // ---- Consumables, fuel, condition and service of the player's ships. Fuel and
    // condition are percentages; costs are whole units of the active captain's steel and fuel.
    // The service commands with an owner also hand the reply to its callback.
    using ServiceCallback = std::function<void(const VariantMap& reply)>;
    VariantMap getPlayerShipItems(int shipID);
    int getShipFuelPercent(int shipID);
    int getShipConditionPercent(int shipID);
    int getShipRepairTime(int shipID);
    bool isShipRepaired(int shipID);
    int getShipTimeToServiceUnlock(int shipID);
    void setShipFuelPercentLocal(int shipID, int percent);
    void setShipConditionPercentLocal(int shipID, int percent);
    void setShipTimeToServiceUnlockLocal(int shipID, int seconds);
    int getRepairCostForShip(int shipID);
    int getRepairCostForShips(const std::vector<int>& shipIDs);
    int getRepairCostForAllServiceEnabledShips();
    int getRefuelCostForShip(int shipID);
    int getRefuelCostForShips(const std::vector<int>& shipIDs);
    int getRefuelCostForAllServiceEnabledShips();
    void buyShipSmokes(int shipID);
    void buyShipRepairs(int shipID);
    void useShipSmoke(int shipID);
    void useShipRepair(int shipID);
    void reduceShipFuelPercent(int shipID, int percent);
    void reduceShipConditionPercent(int shipID, int percent);
    void repairShip(int shipID, int steelCost, GameServerDelegate* owner = nullptr,
                    const ServiceCallback& callback = {});
    void repairAllShips(GameServerDelegate* owner = nullptr, const ServiceCallback& callback = {});
    void finishShipRepair(int shipID, GameServerDelegate* owner = nullptr, const ServiceCallback& callback = {});
    void refuelShip(int shipID, int fuelCost, GameServerDelegate* owner = nullptr,
                    const ServiceCallback& callback = {});
    void refuelShips(const std::vector<int>& shipIDs, GameServerDelegate* owner = nullptr,
                     const ServiceCallback& callback = {});
    void refuelAllShips(GameServerDelegate* owner = nullptr, const ServiceCallback& callback = {});
    void handleBuyShipSmokes(const VariantMap& reply);
    void handleBuyShipRepairs(const VariantMap& reply);
    void handleUseShipSmoke(const VariantMap& reply);
    void handleUseShipRepair(const VariantMap& reply);
    void handleReduceShipFuelPercent(const VariantMap& reply);
    void handleReduceShipConditionPercent(const VariantMap& reply);
    void handleRepairShip(const VariantMap& reply);
    void handleRepairAllShips(const VariantMap& reply);
    void handleFinishShipRepair(const VariantMap& reply);
    void handleRefuelShip(const VariantMap& reply);
    void handleRefuelShips(const VariantMap& reply);
    void handleRefuelAllShips(const VariantMap& reply);

    // ---- Sailors: the crews of the player's ships, their training and promotions. A sailor
    // is looked up by its type ("Team", 0 to 6); levels run 0 to 3, 4 while a master.
    static constexpr int kSailorTypeCount = 7;
    static constexpr int kSailorLastLevel = 3;
    static constexpr int kSailorExpertLevel = 2;
    VariantVector* getPlayerShipSailors(int shipID);
    VariantMap* getPlayerShipSailor(int shipID, int type);
    int getPlayerShipSailorsReadyCount(int shipID);
    bool isSailorReadyForTraining(int shipID, int type);
    static int getSailorLevelWithMaster(const VariantMap* sailor);
    // Seven levels indexed by sailor type; with `withoutTraining` a running training counts 0.
    std::vector<int> getPlayerShipSailorLevels(int shipID, bool withoutTraining);
    int getShipSailorLevelMax(int shipID);
    int getSailorMasterTimeLeft(int shipID, int type);
    bool isSailorTraining(int shipID, int type);
    bool isSailorsTraining(int shipID);
    // One factor per crew ability, from seven crew levels indexed by sailor type.
    std::vector<float> getShipAbilityFactors(int shipID, const std::vector<int>& levels);
    std::vector<float> getPlayerShipAbilityFactors(int shipID);
    // Takes the sailor values of a battle result.
    void updateSailors(int shipID, const VariantVector& sailors);
    void upgradeSailor(int shipID, int type, int fuelCost);
    // Asks the server to finish a sailor's training (for gold, or when its time ran out);
    // false when nothing was sent.
    bool finishSailorUpgrade(int shipID, int type);
    bool finishActiveShipSailorUpgrade(int type) { return finishSailorUpgrade(getActiveShipID(), type); }
    void promoteSailorToExpert(int shipID, int type);
    void promoteSailorToMaster(int shipID, int type);
    void addSailorCrewXP(int shipID, int type, int crewXP);
    void handleUpgradeSailor(const VariantMap& reply);
    void handleFinishSailorUpgrade(const VariantMap& reply);
    void handlePromoteSailorToExpert(const VariantMap& reply);
    void handlePromoteSailorToMaster(const VariantMap& reply);
    void handleAddSailorCrewXP(const VariantMap& reply);

    // ---- Account commands: name, icon, languages, moderation, bonuses and rating rewards,
    // random boxes, resources bought with gold or moved between nations, and bookmarks.
    // Commands with an owner and callback hand the reply to them too (after the account's
    // own handler, when it has one). The bool ones answer whether the command was sent.
    using ReplyCallback = std::function<void(const VariantMap& reply)>;
    void upgradeProfile(const std::string& name);
    void requestPlayerProfile(int playerID, GameServerDelegate* owner, const ReplyCallback& callback);
    void changePlayerName(const std::string& name, GameServerDelegate* owner, const ReplyCallback& callback);
    void changePlayerIcon(int icon, GameServerDelegate* owner, const ReplyCallback& callback);
    // "p" followed only by decimal digits ("p" alone too): the name the server gave.
    static bool isDefaultPlayerName(const std::string& name);
    void setInterfaceLang(const std::string& langCode, GameServerDelegate* owner, const ReplyCallback& callback);
    void setTranslateLang(const std::string& langCode, GameServerDelegate* owner, const ReplyCallback& callback);
    void setChatLang(const std::string& langCode, GameServerDelegate* owner, const ReplyCallback& callback);
    std::string getTranslateLang() const;
    void translateChatMessage(int channel, int msgID);
    void translateClanMessage(int msgID);
    void resetPlayerName(int playerID, GameServerDelegate* owner, const ReplyCallback& callback);
    void resetShipName(int shipID, GameServerDelegate* owner, const ReplyCallback& callback);
    void blackList(int playerID, int days, const std::string& reason, GameServerDelegate* owner,
                   const ReplyCallback& callback);
    void requestPlayersByNameFilter(const std::string& filter, GameServerDelegate* owner,
                                    const ReplyCallback& callback);
    void requestPlayersByIDs(const std::vector<int>& ids, GameServerDelegate* owner, const ReplyCallback& callback);
    void pickupDailyBonus();
    void pickupReturnBonus();
    void pickupBeginnerBonus();
    void pickupLastRatingGold();
    void pickupRoyalLastRatingGold();
    // Offers a pending rating reward (the ordinary one first); false when none is pending.
    bool checkRatingRewards();
    void confirmShowGold(int gold);
    void openRandomBox();
    bool buySteel(int gold);
    bool buyFuel(int gold);
    bool buyCrewPoints(int gold);
    bool buyDebris(int gold);
    bool buyResources(int goldSteel, int goldOil, int goldDebris, int goldCrewPoints);
    // Each amount is cut to the source's stock and the room left at the destination.
    bool transferResources(int steel, int fuel, int debris, int srcSlot, int dstSlot, GameServerDelegate* owner,
                           const ReplyCallback& callback);
    void addFavoritePlayer(int playerID);
    void addPlayerToFavorites(int playerID) { addFavoritePlayer(playerID); }
    void deleteFavoritePlayer(int playerID);
    void removePlayerFromFavorites(int playerID) { deleteFavoritePlayer(playerID); }
    void handleUpgradeProfile(const VariantMap& reply);
    void handleSetInterfaceLang(const VariantMap& reply);
    void handleSetTranslateLang(const VariantMap& reply);
    void handleSetChatLang(const VariantMap& reply);
    void handleTranslateChatMessage(int channel, const VariantMap& reply);
    void handleTranslateClanMessage(const VariantMap& reply);
    void handleChangePlayerName(const VariantMap& reply);
    void handleChangePlayerIcon(const VariantMap& reply);
    void handleConfirmShowGold(const VariantMap& reply);
    void handlePickupDailyBonus(const VariantMap& reply);
    void handlePickupReturnBonus(const VariantMap& reply);
    void handlePickupBeginnerBonus(const VariantMap& reply);
    void handlePickupLastRatingGold(const VariantMap& reply);
    void handlePickupRoyalLastRatingGold(const VariantMap& reply);
    void handleOpenRandomBox(const VariantMap& reply);
    void handleBuySteel(const VariantMap& reply);
    void handleBuyFuel(const VariantMap& reply);
    void handleBuyCrewPoints(const VariantMap& reply);
    void handleBuyDebris(const VariantMap& reply);
    void handleBuyResources(const VariantMap& reply);
    void handleTransferResources(const VariantMap& reply);
    void handleAddFavoritePlayer(int playerID, bool appended, const VariantMap& reply);

    // ---- Harbour state pushes: the server's states of ships, buildings and defence weapons
    // applied to the active captain (with `withEvents` the game events of what finished),
    // the nation slot the server confirms, the chat ban and the harbour assault result.
    void handleBuildingsUpdateState(const VariantVector& states, bool withEvents);
    void handleDefenceWeaponsUpdateState(const VariantVector& states, bool withEvents);
    void handleFinishHarbourOnlineBattle(const VariantMap& result);
    void handleActiveSlot(const VariantMap& push);
    void handleBanPlayerInChat(const VariantMap& push);
    // The slot of the server's last "activeSlot" push, -1 before the first.
    int getConfirmedSlot() const { return _confirmedSlot; }
    void setHANewBattlesLocal(int count);
    void applyStatistic(const VariantMap& statistic);
    void applyAchievements(const VariantVector& achievements);

    // ---- Statistics, achievements and quests of the captains (GamePlayerStatistics.cpp).
    // Without active captain the getters answer empty values, null or 0 and the setters
    // do nothing. An achievement entry that is asked for is created with 0 values.
    const VariantMap& getStatistic() const;
    void applyStatistic(int slot, const VariantMap& statistic);
    const VariantMap& getAchievements() const;
    VariantMap* getAchievement(int id);
    int getAchievementValue(int id);
    int getAchievRewardLevel(int id);
    // Also unlocks the game-service achievement of every level the value reaches.
    void setAchievementValue(int id, int value);
    void setAchievRewardLevel(int id, int level);
    int getRewardsCount() const;
    bool hasCompletedRewards() const;
    // Collects the next reward level of an achievement.
    void addAchievRewardLevel(int id);
    void handleAddAchievRewardLevel(const VariantMap& reply);
    VariantMap* getCapAchievement(int slot, int id);
    int getCapAchievementValue(int slot, int id);
    void setCapAchievementValue(int slot, int id, int value);
    const VariantVector* getQuests() const;
    const VariantMap* getQuest(int id) const;
    void setQuests(int slot, const VariantVector& quests);
    int getQuestsCountReadyToReward() const;
    void rewardQuest(int id);
    void handleRewardQuest(const VariantMap& reply);

    // ---- Mission and tutorial progress (GamePlayerMissions.cpp): campaign chapters 1 to 8
    // and their missions, survival waves and operation stages per mode, of the active
    // captain; the tutorial step and mission of the account. The mission commands do
    // nothing without active captain and their replies only apply to the active slot.
    static constexpr int kCampaignChapterCount = 8;
    int getCampaignMissionProgress(int chapter, int mission) const;
    void setCampaignMissionProgress(int chapter, int mission, int progress);
    int getCampaignMissionsCount(int chapter) const;
    // Missions 1, 2, ... that have progress, up to the first without.
    int getCampaignMissionsCompleted(int chapter) const;
    bool isCampaignChapterCompleted(int chapter) const;
    int getCampaignChaptersCompleted() const;
    void campaignMissionCompleted(int chapter, int mission, int progress, int sunkenShips);
    void campaignChapterCompleted(int chapter);
    // A mode outside the captain's list reads 0.
    int getSurvivalWaveNumber(int mode) const;
    void survivalMissionCompleted(int mode, int waveNumber, int sunkenShips);
    int getOperationMission(int mode) const;
    void operationMissionCompleted(int mode, int stageIndex, int sunkenShips);
    void operationMissionFailed(int mode, int number);
    void setNextTutorialStep();
    void setTutorialMission(int mission);
    void handleCampaignMissionCompleted(const VariantMap& reply);
    void handleCampaignChapterCompleted(const VariantMap& reply);
    void handleSurvivalMissionCompleted(const VariantMap& reply);
    void handleOperationMissionCompleted(const VariantMap& reply);
    void handleOperationMissionFailed(const VariantMap& reply);
    // Gold, steel, fuel, experience and level of a mission reply, then its achievements.
    void creditMissionRewards(const VariantMap& reply);

    // ---- Ship cards and reward collections (GamePlayerShipCards.cpp), of the active
    // captain. A card is new for a day after it was drawn (device clock).
    static constexpr int kNewShipCardSeconds = 86400;
    static constexpr int kResearchSteelPerPercent = 3000;
    static constexpr int kResearchFuelPerPercent = 300;
    static constexpr int kResearchGoldPerPercent = 5;
    static constexpr int kResearchDebris = 20;
    int getShipCardCount();
    int getShipCardCount(int type);
    int getNewShipCardCount();
    int getNewShipCardCount(int type);
    // The types of every ship and every card, each once.
    std::set<int> getShipAndShipCardTypes();
    // Null without an active captain (or without the list).
    VariantVector* getRewardCollections();
    VariantMap* getRewardCollection(int id);
    bool hasRewardCollection(int id) { return getRewardCollection(id) != nullptr; }
    // The active nation's collections, rewarded first, then completed, then begun, then
    // empty; {"ID", "Rewarded", "Completed", "Empty", "Gold"} each.
    VariantVector getCollections();
    void obtainShipCard(int steelPercent, int fuelPercent, int goldPercent);
    void sellShipCard(int type);
    void rewardCollection(int id);
    void handleObtainShipCard(const VariantMap& reply);
    void handleSellShipCard(const VariantMap& reply);
    void handleRewardCollection(const VariantMap& reply);

    // ---- Raid and defence fleets and harbour locks (GamePlayerRaidFleets.cpp). Each
    // captain has six raid ("Marauders") and six defence ("Defenders") positions; a
    // position outside 0 to 5 reads as the nearest one. The fleet commands answer the
    // caller's callback after the account's own handler.
    static constexpr int kFleetPositionCount = 6;
    VariantMap* getMarauders(int slot);
    VariantMap* getDefenders(int slot);
    VariantMap* getMarauderShip(int slot, int position);
    VariantMap* getDefenderShip(int slot, int position);
    int getMarauderShipID(int slot, int position);
    int getDefenderShipID(int slot, int position);
    int getMaraudersCount(int slot);
    int getDefendersCount(int slot);
    bool hasMarauders(int slot);
    std::vector<int> getMarauderShipIDs(int slot);
    std::vector<int> getDefenderShipIDs(int slot);
    int getHANewBattles() const;
    void setMarauderShip(int slot, int position, int shipID, GameServerDelegate* owner, const ReplyCallback& callback);
    void setDefenderShip(int slot, int position, int shipID, GameServerDelegate* owner, const ReplyCallback& callback);
    void requestHarbourLocks(GameServerDelegate* owner, const ReplyCallback& callback);
    void lockHarbour(GameServerDelegate* owner, const ReplyCallback& callback);
    void updateHarbourLock(int harbourCharID, GameServerDelegate* owner, const ReplyCallback& callback);
    void deleteHarbourLock(int harbourCharID, GameServerDelegate* owner, const ReplyCallback& callback);
    void requestHarbourBattles(GameServerDelegate* owner, const ReplyCallback& callback);
    void resetHANewBattles();
    // The fleet replies write into the fleet of the slot the request was for.
    void handleSetMarauderShip(int slot, const VariantMap& reply);
    void handleSetDefenderShip(int slot, const VariantMap& reply);
    void handleLockHarbour(const VariantMap& reply);
    void handleUpdateHarbourLock(const VariantMap& reply);

private:
    GamePlayer();

    int getCaptainInt(int slot, const char* key) const;
    void setCaptainInt(int slot, const char* key, int value);
    int capacityOf(int slot, int buildingType) const;
    void storeCurrSlot();
    // The version's payload: the profile map, with the password sealed.
    bool writeProfile(DataStream& stream) const;
    void handleCreateNation(const VariantMap& reply);
    // The chat cache's reaction to another account or a level change.
    void notifyChatPlayerChanged();
    void notifyChatLevelChanged();

    static GamePlayer* _instance;

    VariantMap _profile;
    // The active captain, looked up in "Caps" at each use so that no change of the map
    // can leave it dangling; -1 for none, and reset with every replacement of the profile.
    int _activeSlot = -1;
    int _confirmedSlot = -1;
    int _bannerCountdown = 0;
    int _effectCountdown = 0;
    std::deque<VariantMap> _effectQueue;
    std::unique_ptr<ClanManager> _clanManager;
    int _loadProfileCount = 0;
    int _resetProfileCount = 0;
    int _saveProfileCount = 0;
    // The encode buffer, reused from save to save (the writer hands a block back).
    DataStream _cacheStream;
    std::unique_ptr<BackgroundFileWriter> _cacheWriter;
    int _saveBatchDepth = 0;
    bool _saveBatchWanted = false;

    // ---- Helpers shared by the command and harbour files of the account model.
    // Sends a profile command whose reply goes to `handler`; a caller's callback then hears
    // the same reply. Nothing waits for a command the session dropped while logged out.
    void sendAccountCommand(const std::string& command, VariantMap params,
                            void (GamePlayer::*handler)(const VariantMap& reply), GameServerDelegate* owner = nullptr,
                            const ServiceCallback& callback = {});
    // Sends a purchase of a resource for `gold` of the active nation; false, with the
    // refusal logged under `caller`, when the account has less gold.
    bool buyResourceForGold(const char* command, const char* caller, int gold,
                            void (GamePlayer::*handler)(const VariantMap& reply));
    // Writes the ship ids a reply lists under "marauderIDs" and "defenderIDs" into the
    // active captain's "Marauders" and "Defenders" positions; `check` first sees each list
    // the reply carries, to log one of an unexpected length.
    void applyFleetPositions(const VariantMap& reply, void (*check)(const char* listKey, const VariantVector& ids));
    // As far as the ids, the positions and the six places all reach.
    static void writePositionIDs(VariantMap& captain, const char* listKey, const VariantVector& ids);
    // The list or map under a key, null when it is missing or of another type.
    static VariantVector* childVector(VariantMap& map, const char* key);
    static VariantMap* childMap(VariantMap& map, const char* key);
    // A captain's building or defence weapon of a type (the entry at type - 1), null when
    // the captain, the list or the entry is missing.
    static VariantMap* buildingOf(VariantMap* captain, int type);
    static VariantMap* weaponOf(VariantMap* captain, int type);
    int _battleTeam = 0;
};
