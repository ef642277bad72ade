// The harbour fleet screen: raid and defence fleets and the harbour-assault buttons.
// For now what the account calls: whether it is open and how often it was told of a
// finished harbour assault. Engine thread.
#pragma once

class MenuHarbourFleet {
public:
    // The open harbour fleet screen, or null.
    static MenuHarbourFleet* _instance;

    MenuHarbourFleet();
    ~MenuHarbourFleet();
    MenuHarbourFleet(const MenuHarbourFleet&) = delete;
    MenuHarbourFleet& operator=(const MenuHarbourFleet&) = delete;

    // Sets the new-battles count of its button from the active captain.
    void handleFinishHarbourOnlineBattle() { ++_finishedBattles; }
    int getFinishedBattles() const { return _finishedBattles; }

private:
    int _finishedBattles = 0;
};
