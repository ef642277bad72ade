// The harbour fleet screen: raid and defence fleets and the harbour-assault buttons.
// For now a screen of its type with what the account calls: whether it is open and
// how often it was told of a finished harbour assault; its content comes with the
// harbour screens. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuHarbourFleet : public MenuSceneLayer {
public:
    static constexpr Type kType = 19;
    // The open harbour fleet screen, or null.
    static MenuHarbourFleet* _instance;

    // Autoreleased, or null.
    static MenuHarbourFleet* create();
    // Without init(): what the account and the session need of an open screen.
    MenuHarbourFleet();
    ~MenuHarbourFleet() override;
    std::string getDescription() const override;
    MenuHarbourFleet(const MenuHarbourFleet&) = delete;
    MenuHarbourFleet& operator=(const MenuHarbourFleet&) = delete;

    // Sets the new-battles count of its button from the active captain.
    void handleFinishHarbourOnlineBattle() { ++_finishedBattles; }
    int getFinishedBattles() const { return _finishedBattles; }

private:
    int _finishedBattles = 0;
};
