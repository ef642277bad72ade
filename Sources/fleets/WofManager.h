// The fleet league manager: the current league season and the current league war of
// the player's fleet. For now the war alone, which the fleet model's battle-hour rule
// reads and whose updates refresh the fleets it names, the state request, whose reply
// sets the war, and the war's member assignments, which for now are only recorded
// (their rule check and the command they send are not here yet). One instance,
// created on first use and kept to the end of the process. Engine thread only.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <functional>
#include <string>
#include <vector>

class WofManagerDelegate;

class WofManager : public GameServerDelegate {
public:
    static WofManager* getInstance();
    static WofManager* getInstanceIfExists() { return _instance; }
    // Test only: destroys the instance.
    static void destroyInstance();

    // ---- Observers, called in registration order. A delegate is listed once:
    // registering it again moves it to the end.
    void registerDelegate(WofManagerDelegate* delegate);
    void unregisterDelegate(WofManagerDelegate* delegate);
    void broadcastSeasonChanged(const std::string& reason, int senderID);
    void broadcastWarChanged(const VariantMap& war, const std::string& reason, int senderID);
    void broadcastStartedMastersRound(int senderID, int round);

    // The player's fleet's current war; empty while it has none.
    const VariantMap& getWar() const { return _war; }
    // A war the server reports: kept (or, with `clear`, dropped) when the player's fleet
    // fights in it, and both of its fleets go to the fleet model.
    void updateWar(const VariantMap& war, bool clear, const std::string& reason, int senderID);
    static bool clanParticipatesInWar(int clanID, const VariantMap& war);

    // Sends "requestWofState"; its reply first sets the war, then reaches `callback`
    // once (registered for `owner` even while the session is not logged in, so a
    // later reply still finds it).
    void requestWofState(GameServerDelegate* owner, const std::function<void(const VariantMap&)>& callback);

    // One member assignment of the current war, as asked.
    struct WarMemberAssignment {
        int playerID = 0;
        int shipID = 0;
    };
    // Ship 0 takes the member out of the war. For now recorded, oldest first.
    void wofSetWarMember(int playerID, int shipID);
    const std::vector<WarMemberAssignment>& getWarMemberAssignments() const { return _warMemberAssignments; }

private:
    WofManager() = default;

    static WofManager* _instance;

    template <typename Call> void forEachDelegate(const Call& call);

    VariantMap _war;
    std::vector<WofManagerDelegate*> _delegates;
    std::vector<WarMemberAssignment> _warMemberAssignments;
};
