// The fleet league manager: the current league season and the current league war of
// the player's fleet. The state comes with the "requestWofState" reply; nine
// persistent handlers follow the server's league pushes, and the registered
// WofManagerDelegates hear every change with its reason and sender. The league
// commands check their rules locally before they are sent. It also fetches the league
// logs for the pages that ask, and plays a logged battle: as its summary popup, from
// the battle data the server sends compressed, or as a replay, downloaded into the
// replay cache first when needed. Times are server times in seconds. One instance,
// created on first use and kept to the end of the process. Engine thread only.
//
// The observers and pushes live in WofManagerPushes.cpp, the logged battles and
// replays in WofManagerBattles.cpp.
#pragma once

#include "fleets/WofBattleType.h"
#include "fleets/WofWarStatus.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "player/EClanLeague.h"
#include "server/GameServer.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class WofManagerDelegate;

class WofManager : public GameServerDelegate {
public:
    using Callback = GameServer::ResponseCallback;

    // The most a logged battle's data may inflate to.
    static constexpr size_t kBattleDataMaxSize = 16777216;
    // zlib never inflates a stream to more than this many times its length.
    static constexpr size_t kInflateRatioMax = 1032;
    // The replay job's key and delay.
    static constexpr const char* kReplayJobKey = "logReplay";
    static constexpr float kReplayDelaySeconds = 0.5f;
    static constexpr float kReplayFadeSeconds = 1.0f;
    static constexpr float kSeasonFinishFadeSeconds = 1.0f;
    // The popups' z-order on the topmost node.
    static constexpr int kPopupZOrder = 15;

    static WofManager* getInstance();
    static WofManager* getInstanceIfExists() { return _instance; }
    // Test only: destroys the instance.
    static void destroyInstance();

    ~WofManager() override;

    // ---- Observers, called in registration order. A delegate is listed once:
    // registering it again moves it to the end.
    void registerDelegate(WofManagerDelegate* delegate);
    void unregisterDelegate(WofManagerDelegate* delegate);
    void broadcastSeasonChanged(const std::string& reason, int senderID);
    void broadcastWarChanged(const VariantMap& war, const std::string& reason, int senderID);
    void broadcastStartedMastersRound(int senderID, int round);

    // ---- The season.
    const VariantMap& getSeason() const { return _season; }
    // ("StartTime", "FinishTime").
    std::pair<int, int> getSeasonTimeRange() const;
    // (seconds to the start, seconds to the finish), each never below 0.
    std::pair<int, int> getTimeToSeason() const;
    bool isSeasonPending() const;
    bool isSeasonActive() const;
    bool isSeasonPassed() const;
    int getMasterRound() const;
    int getSeasonMasterRoundTimeLeft() const;
    bool isConquerorStarted() const;

    // ---- The player's fleet's current war; empty while it has none.
    const VariantMap& getWar() const { return _war; }
    int getWarState() const;
    int getWarLeague() const;
    int getWarBattleTime() const;
    int getWarTimeToBattle() const;
    int getWarClanAID() const;
    int getWarClanBID() const;
    const VariantMap& getWarClanA() const;
    const VariantMap& getWarClanB() const;
    const VariantVector& getWarClanAMembers() const;
    const VariantVector& getWarClanBMembers() const;
    // A war the server reports: kept (or, with `clear`, dropped) when the player's fleet
    // fights in it, and both of its fleets go to the fleet model; the observers hear
    // of every war, with the map as pushed.
    void updateWar(const VariantMap& war, bool clear, const std::string& reason, int senderID);
    static bool clanParticipatesInWar(int clanID, const VariantMap& war);

    // ---- Commands. Each runs its check first: a refusal is logged and nothing is
    // sent. Their answers come back as the pushes of the same names.
    // Sends "requestWofState"; its reply first sets the war and the season, then
    // reaches `callback` once (registered for `owner` even while the session is not
    // logged in, so a later reply still finds it).
    void requestWofState(GameServerDelegate* owner, const Callback& callback);
    void wofDeclareWar(EClanLeague league, const VariantMap& clanB);
    void wofRejectWar();
    // Ship 0 takes the member out of the current war.
    void wofSetWarMember(int playerID, int shipID);

    // ---- Rule checks: empty when allowed, else why not.
    std::string checkCanDeclareWar(EClanLeague league, const VariantMap& clanB) const;
    std::string checkCanRejectWar() const;
    std::string checkCanSetWarMembers() const;

    // ---- Requests whose replies go only to the caller.
    static void requestExpertLogs(int lastID, GameServerDelegate* owner, const Callback& callback);
    static void requestMasterLogs(int lastID, GameServerDelegate* owner, const Callback& callback);
    static void requestCwPillageLogs(int countryID, int lastID, GameServerDelegate* owner, const Callback& callback);
    static void requestCwWarLogs(int countryID, int lastID, GameServerDelegate* owner, const Callback& callback);
    static void requestLogsWithClan(GameServerDelegate* owner, const Callback& callback);
    static void requestUpcomingsWithClan(GameServerDelegate* owner, const Callback& callback);
    static void requestWofLogBattleData(WofBattleType type, int logID, int stage, GameServerDelegate* owner,
                                        const Callback& callback);

    // ---- Logged battles.
    // Asks for one battle's data and shows its summary popup.
    void playWofLogBattleData(WofBattleType type, const VariantMap& log, int stage);
    // The reply's handling: the data inflated (at most kBattleDataMaxSize bytes) and
    // decoded, then shown. Empty data shows that the battle did not take place; data
    // that does not inflate or decode is logged and opens nothing.
    static void onWofLogBattleData(WofBattleType type, const VariantMap& log, int stage, const VariantMap& reply);
    // The battle record at the 1-based index of the log's "Battles"; empty outside it.
    static VariantMap getWofLogBattleData(const VariantMap& log, int index);
    // Plays the battle's replay, downloading it first when it is not cached; `downloading`
    // (when given) tells whether a download of it is under way.
    void playWofLogBattleReplay(WofBattleType type, const VariantMap& log, int index, bool* downloading);
    // Plays a cached replay 0.5 s later, after the loading screen; a later call within
    // that time replaces the earlier one.
    void playWofLogBattleReplayInstant(const VariantMap& log, int index);
    static void showWofLogBattleMenu(WofBattleType type, const VariantMap& log, VariantMap&& battleData);
    // The result texts of fleet A and fleet B for a logged war's status.
    static std::pair<std::string, std::string> getClansResult(WofWarStatus status, bool statusClanA);
    static void showBattleNotHappenedMessage();

private:
    WofManager();

    // The nine persistent handlers; run once, by the constructor.
    void registerResponseHandlers();
    void handleSeasonSchedule(const VariantMap& push);
    void handleSeasonStart(const VariantMap& push);
    void handleSeasonFinish(const VariantMap& push);
    void handleStartMastersRound(const VariantMap& push);
    void handleDeclareWar(const VariantMap& push);
    void handleRejectWar(const VariantMap& push);
    void handleSetWarMember(const VariantMap& push);
    void handleStartWarBattle(const VariantMap& push);
    void handleCompleteWar(const VariantMap& push);
    // A war push: the war update with the push's "war", kept or cleared.
    void handleWarPush(const char* name, const VariantMap& push, bool clear);
    // The player's fleet from a season push, when it is the player's.
    static void updatePlayerClan(const VariantMap& push, const std::string& reason);

    template <typename Call> void forEachDelegate(const Call& call);

    // The replay job: loads, inflates and opens the replay screen.
    static void loadAndPlayReplay(const VariantMap& log, const std::string& file, int size);
    static void showReplayError();

    static WofManager* _instance;

    VariantMap _war;
    VariantMap _season;
    std::vector<WofManagerDelegate*> _delegates;
};
