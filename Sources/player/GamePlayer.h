// The client-side model of the player's account (the profile): the last account map
// the server sent, changed locally by replies and pushes, cached in
// "player_local_default.bin" in the writable folder and read again at start, before
// the session is logged in. It also holds the seven nation captains ("Caps") with
// their resources, capacities, experience and levels, and the active one.
// One instance, created on first use and kept to the end of the process; it owns the
// fleet manager. Engine thread only.
#pragma once

#include "battle/world/EShipClass.h"
#include "foundation/Variant.h"
#include "player/EBuildingType.h"
#include "player/EDefenceWeaponType.h"
#include "server/GameServerDelegate.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ClanManager;

class GamePlayer : public GameServerDelegate {
public:
    enum ModifierType { StarterBoost = 0, CaptainBoost = 1, CrewBoost = 2, DailyBonus = 3 };

    static constexpr int kCacheVersion = 1;
    static constexpr const char* kCacheFileName = "player_local_default.bin";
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
    // Writes the whole profile to the cache file; a failure keeps the old file.
    bool saveProfile();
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
    void handleShowGold() { ++_showGoldCount; }
    int getShowGoldCount() const { return _showGoldCount; }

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
    // Game events between an old and a new copy of a nation.
    void generateGameEvents(int slot, const VariantMap& oldCaptain, const VariantMap& newCaptain);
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

private:
    GamePlayer();

    int getCaptainInt(int slot, const char* key) const;
    void setCaptainInt(int slot, const char* key, int value);
    int capacityOf(int slot, int buildingType) const;
    void storeCurrSlot();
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
    int _showGoldCount = 0;
    int _loadProfileCount = 0;
    int _resetProfileCount = 0;
};
