// The fleet league manager: the current league season and the current league war of
// the player's fleet. For now the war alone, which the fleet model's battle-hour rule
// reads and whose updates refresh the fleets it names. One instance, created on first
// use and kept to the end of the process. Engine thread only.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <string>

class WofManager : public GameServerDelegate {
public:
    static WofManager* getInstance();
    // Test only: destroys the instance.
    static void destroyInstance();

    // The player's fleet's current war; empty while it has none.
    const VariantMap& getWar() const { return _war; }
    // A war the server reports: kept (or, with `clear`, dropped) when the player's fleet
    // fights in it, and both of its fleets go to the fleet model.
    void updateWar(const VariantMap& war, bool clear, const std::string& reason, int senderID);
    static bool clanParticipatesInWar(int clanID, const VariantMap& war);

private:
    WofManager() = default;

    static WofManager* _instance;

    VariantMap _war;
};
