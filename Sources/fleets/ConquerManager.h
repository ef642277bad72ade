// The client's copy of the conquest war: the countries and their cities with owners,
// levels, stores and defender ships, the running wars and pillages, and the fleets
// they name. The state comes with the "requestConquerWarState" reply; seventeen
// persistent handlers follow the server's pushes (the answers to the commands here and
// the server's own), and the registered ConquerManagerDelegates hear every change with
// its reason and sender. The commands check their rules locally before they are sent;
// the screens call the same checks to offer them. Times are server times in seconds.
// One instance, created on first use and kept to the end of the process. Engine
// thread only.
//
// The pushes, updates and observers live in ConquerManagerPushes.cpp, the commands
// and their checks in ConquerManagerCommands.cpp.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "server/GameServer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ConquerManagerDelegate;

class ConquerManager : public GameServerDelegate {
public:
    using Callback = GameServer::ResponseCallback;

    // Least state of a city defender ship, in percent.
    static constexpr int kDefenderMinFuelPercent = 5;
    static constexpr int kDefenderMinConditionPercent = 20;

    static ConquerManager* getInstance();
    static ConquerManager* getInstanceIfExists() { return _instance; }
    // Test only: destroys the instance.
    static void destroyInstance();

    ~ConquerManager() override;

    // ---- Observers, called in registration order. A delegate is listed once:
    // registering it again moves it to the end.
    void registerDelegate(ConquerManagerDelegate* delegate);
    void unregisterDelegate(ConquerManagerDelegate* delegate);
    void broadcastCountryChanged(int countryID, const std::string& reason, int senderID);
    void broadcastCityChanged(int countryID, int cityID, const std::string& reason, int senderID);
    void broadcastCityDefenderShipChanged(int countryID, int cityID, int playerID, const VariantMap& defenderShip,
                                          const std::string& reason, int senderID);
    void broadcastCityDefenderShipsChanged(int countryID, int cityID, const VariantVector& defenderShips,
                                           const std::string& reason, int senderID);
    void broadcastWarChanged(const VariantMap& war, const std::string& reason, int senderID);
    void broadcastPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID);

    // ---- The state.
    // Sends "requestConquerWarState"; its reply is stored first, then reaches `callback`
    // once (nothing is registered without an owner or a callback).
    void requestConquerWarState(GameServerDelegate* owner, const Callback& callback);
    // Takes the war state the server sends: countries, fleet locks, wars, pillages and
    // fleets, replacing what was held. A reply without "countries" changes nothing.
    void onConquerWarState(const VariantMap& reply);

    // ---- Countries and cities.
    const VariantMap* getCountry(int countryID) const;
    int getCountryInt(int countryID, const std::string& key, int defaultValue) const;
    std::string getCountryString(int countryID, const std::string& key, const std::string& defaultValue) const;
    int getCountryConquerorID(int countryID) const;
    // Null when the country is not held.
    const VariantVector* getCities(int countryID) const;
    std::vector<int> getCitiesIDs(int countryID) const;
    int getCapitalCityID(int countryID) const;
    bool isCityCapital(int countryID, int cityID) const;
    int getConqueredCityCount(int countryID, int clanID) const;
    // Null for city 0, even when a city map carries the id 0.
    const VariantMap* getCity(int countryID, int cityID) const;
    int getCityInt(int countryID, int cityID, const std::string& key, int defaultValue) const;
    bool getCityBool(int countryID, int cityID, const std::string& key, bool defaultValue) const;
    int getCityFleetID(int countryID, int cityID) const;
    int getCityLevel(int countryID, int cityID) const;
    int getCityManagerID(int countryID, int cityID) const;
    int getCityGold(int countryID, int cityID) const;
    int getCitySteel(int countryID, int cityID) const;
    int getCityFuel(int countryID, int cityID) const;
    int getCityDebris(int countryID, int cityID) const;
    int getCityCrew(int countryID, int cityID) const;
    int getCityCrewPoints(int countryID, int cityID) const;
    bool getCityProduceDebris(int countryID, int cityID) const;
    bool getCityProduceCrewPoints(int countryID, int cityID) const;
    const VariantMap* getCityManager(int countryID, int cityID) const;
    // Percent: the capital gains, a city of another owner than the capital's pays.
    int getCityTax(int countryID, int cityID) const;
    int getCityTimeSinceConquest(int countryID, int cityID) const;
    int getCityTimeToUnlock(int countryID, int cityID) const;
    int getCityTimeToUnlockPillage(int countryID, int cityID) const;
    // Until the player's own fleet may attack the city again; 0 without a lock.
    int getCityTimeToUnlockForFleet(int cityID) const;

    // ---- City defenders.
    const VariantVector& getCityDefenderShips(int countryID, int cityID) const;
    VariantVector getCityDefenderShipsForStage(int countryID, int cityID, int stage) const;
    const VariantMap* getCityDefenderShip(int countryID, int cityID, int shipID) const;
    // The player's own entry; null for player 0 or when there is none.
    const VariantMap* getCityDefenderPlayerShip(int countryID, int cityID) const;
    // Whether one of the player's own ships defends a city of the war state held.
    bool isCityDefenderPlayerShip(int shipID) const;
    // The first country (of the game data's countries) and city whose defenders hold any
    // entry with that ship id; false with both set to 0 when none does.
    bool findCityDefenderShipCountryAndCity(int shipID, int& countryID, int& cityID) const;
    static int getCityDefenderShipID(const VariantMap& defender);
    static int getCityDefenderPlayerID(const VariantMap& defender);
    static int getCityDefenderShipType(const VariantMap& defender);
    static std::string getCityDefenderShipName(const VariantMap& defender);
    static int getCityDefenderShipClass(const VariantMap& defender);
    static int getCityDefenderStage(const VariantMap& defender);
    static int getCityDefenderSlot(const VariantMap& defender);
    // Basic ship class to the number of entries of that class.
    static std::map<int, int> getCityDefenderShipsCountsClass(const VariantVector& defenders);

    // ---- Fleets, keyed by their id as decimal text.
    // Null when the fleet is not known.
    const VariantMap* getClan(int clanID) const;
    int getClanInt(int clanID, const std::string& key, int defaultValue) const;
    std::string getClanString(int clanID, const std::string& key, const std::string& defaultValue) const;
    std::string getClanName(int clanID) const;
    int getClanIcon(int clanID) const;
    int getClanBattleHour(int clanID) const;
    // Stores the fleet map under its "ID", inserting or replacing.
    void updateClan(const VariantMap& clan);
    // Stores every fleet of a map keyed by fleet id text, leaving the others.
    void updateClans(const VariantMap& clans);

    // ---- Wars and pillages. Null when none matches.
    const VariantMap* getWar(int warID) const;
    const VariantMap* getWarByAttackerClanID(int clanID) const;
    const VariantMap* getWarByDefenderCityID(int cityID) const;
    const VariantMap* getPillage(int pillageID) const;
    const VariantMap* getPillageByAttackerClanID(int clanID) const;
    const VariantMap* getPillageByDefenderCityID(int cityID) const;
    static int getWarID(const VariantMap& war);
    static int getWarAttackerClanID(const VariantMap& war);
    static int getWarDefenderCityID(const VariantMap& war);
    static int getWarBattleTime(const VariantMap& war);
    static int getWarState(const VariantMap& war);
    static const VariantVector& getWarBattles(const VariantMap& war);
    static const VariantVector& getWarAttackers(const VariantMap& war);
    static const VariantVector& getWarDefenders(const VariantMap& war);
    static int getWarTimeToBattle(const VariantMap& war);
    // The current owner of the attacked city.
    int getWarDefenderClanID(const VariantMap& war) const;
    static int getPillageID(const VariantMap& pillage);
    static int getPillageAttackerClanID(const VariantMap& pillage);
    static int getPillageDefenderCityID(const VariantMap& pillage);
    static int getPillageBattleTime(const VariantMap& pillage);
    static int getPillageState(const VariantMap& pillage);
    static const VariantVector& getPillageBattles(const VariantMap& pillage);
    static const VariantVector& getPillageAttackers(const VariantMap& pillage);
    static int getPillageTimeToBattle(const VariantMap& pillage);
    int getPillageDefenderClanID(const VariantMap& pillage) const;
    // The fleet attacks in one, or owns a city one attacks.
    bool isClanInWar(int clanID) const;
    bool isClanInWarAttack(int clanID) const;
    bool isCityInWar(int cityID) const;
    bool isClanInPillage(int clanID) const;
    bool isClanInPillageAttack(int clanID) const;
    bool isCityInPillage(int cityID) const;
    // Seconds to the soonest battle of the pending wars (state 0) the fleet attacks in
    // or defends a city against; 0 for fleet 0 and when there is none.
    int getTimeToSoonerWar(int clanID) const;
    // The same over the pending pillages the fleet makes (not those it suffers).
    int getTimeToSoonerPillage(int clanID) const;

    // ---- The player's role in a city.
    bool isPlayerCityClanHead(int countryID, int cityID) const;
    bool isPlayerCityManager(int countryID, int cityID) const;

    // ---- Updates the pushes make; the league and fleet models feed them too.
    void updateCountry(const VariantMap& country, const std::string& reason, int senderID);
    void updateCity(const VariantMap& city, const std::string& reason, int senderID);
    void updateCityDefenderShip(int countryID, int cityID, int playerID, const VariantMap& defender,
                                const std::string& reason, int senderID);
    void updateCityDefenderShips(int countryID, int cityID, const VariantVector& defenders, const std::string& reason,
                                 int senderID);
    void updateWar(const VariantMap& war, bool remove, const std::string& reason, int senderID);
    void updatePillage(const VariantMap& pillage, bool remove, const std::string& reason, int senderID);

    // ---- Commands. Their answers come back through the persistent handlers; each
    // answers whether it passed its checks (a refusal logs why and sends nothing).
    bool setCityManager(int countryID, int cityID, int managerID);
    bool upgradeCity(int countryID, int cityID);
    bool moveCityResourcesToClan(int countryID, int cityID);
    bool setCityProduceResources(int countryID, int cityID, bool produceDebris, bool produceCrewPoints);
    // Ship 0 withdraws the player's defender ship; the country is not needed.
    bool setCityDefenderPlayerShip(int countryID, int cityID, int shipID);
    bool placeCityDefenderShip(int countryID, int cityID, int shipID, int stage, int slot);
    bool declareWar(int countryID, int cityID);
    bool setWarMember(int warID, int playerID, int shipID);
    bool declarePillage(int countryID, int cityID);
    bool setPillageMember(int pillageID, int playerID, int shipID);

    // ---- Requests whose replies go to the caller.
    void requestClanMembersCounts(int level, GameServerDelegate* owner, const Callback& callback);
    void requestClanMembersAll(bool addShips, GameServerDelegate* owner, const Callback& callback);
    void requestClanMembersWarFree(int excludeWarID, bool addShips, GameServerDelegate* owner,
                                   const Callback& callback);
    void requestClanMembersPillageFree(int excludePillageID, bool addShips, GameServerDelegate* owner,
                                       const Callback& callback);
    void requestPlayerShips(int playerID, GameServerDelegate* owner, const Callback& callback);

    // ---- Rule checks: empty when allowed, else why not.
    std::string checkCanDeclareWar(int countryID, int cityID, bool checkGold) const;
    std::string checkCanDeclarePillage(int countryID, int cityID, bool checkGold) const;
    std::string checkCanSetWarMembers(int warID) const;
    std::string checkCanSetPillageMembers(int pillageID) const;

    // The last war and pillage a battle or completion push reported; the result screens
    // read them to decide where closing the result leads.
    VariantMap _lastWar;
    bool _lastWarCompleted = false;
    bool _lastWarAttackerWon = false;
    VariantMap _lastPillage;
    bool _lastPillageCompleted = false;
    bool _lastPillageAttackerWon = false;

private:
    ConquerManager();

    // The seventeen persistent handlers; run once, by the constructor.
    void registerResponseHandlers();
    void handleUpgradeCity(const VariantMap& push);
    void handleSetCityManager(const VariantMap& push);
    void handleMoveCityResourcesToClan(const VariantMap& push);
    void handleSetCityProduceResources(const VariantMap& push);
    void handleSetCityDefenderPlayerShip(const VariantMap& push);
    void handlePlaceCityDefenderShip(const VariantMap& push);
    void handleUpdateCitiesProduceResources(const VariantMap& push);
    void handleDeclareWar(const VariantMap& push);
    void handleSetWarMember(const VariantMap& push);
    void handleStartWarBattle(const VariantMap& push);
    void handleCompleteWarBattle(const VariantMap& push);
    void handleCompleteWar(const VariantMap& push);
    void handleDeclarePillage(const VariantMap& push);
    void handleSetPillageMember(const VariantMap& push);
    void handleStartPillageBattle(const VariantMap& push);
    void handleCompletePillageBattle(const VariantMap& push);
    void handleCompletePillage(const VariantMap& push);
    // Applies `change` to the city named by the push's "cityID" and tells the observers.
    void changeCity(const VariantMap& push, const std::string& reason, const std::function<void(VariantMap&)>& change);
    // Closes a member assignment screen left on top when its war or pillage ended.
    static void popSelectMembersScreen();

    VariantMap* findCountryMutable(int countryID);
    VariantMap* findCityMutable(int countryID, int cityID);
    // The city of that id in the country the game data give it.
    VariantMap* findCityByIDMutable(int cityID, int& countryID);
    static const VariantMap* findByInt(const VariantVector& maps, const char* key, int value);
    static int timeLeft(int serverTime);
    // Seconds to the soonest pending battle among `attacks` that `counts`.
    template <typename Counts> static int soonestPending(const VariantVector& attacks, const Counts& counts);
    static bool updateAttack(VariantVector& attacks, const VariantMap& attack, bool remove);
    // The owner of a city; 0 when no country holds it.
    int getCityClanID(int cityID) const;
    bool isClanIn(const VariantVector& attacks, int clanID) const;
    bool isPlayerManagerOfCity(int cityID) const;
    // The first step of both declaration checks that fails, or empty.
    std::string checkCanDeclare(int cityID) const;
    bool isPlayerClanBattleOpen() const;
    bool isClanBattleOpen(int clanID) const;
    template <typename Call> void forEachDelegate(const Call& call);

    static ConquerManager* _instance;

    VariantVector _countries;
    std::map<int, int> _cityUnlockTimeForFleet;
    VariantVector _wars;
    VariantVector _pillages;
    VariantMap _clans;
    std::vector<ConquerManagerDelegate*> _delegates;
};
