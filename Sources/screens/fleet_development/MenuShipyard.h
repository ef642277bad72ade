// The shipyard screen: the player's ships by basic class and the active ship. For now
// what the account model calls: a screen layer that tells whether it is open and
// counts the refreshes asked of it. Engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuShipyard : public MenuSceneLayer {
public:
    static constexpr Type kType = 3;

    // The open shipyard, or null.
    static MenuShipyard* _instance;

    // Autoreleased, or null.
    static MenuShipyard* create();
    std::string getDescription() const override;
    ~MenuShipyard() override;

    bool init() override;

    void updatePlayerShips() { ++_playerShipsUpdates; }
    void updateActiveShip() { ++_activeShipUpdates; }
    void setRandomBoxCount(int count) { _randomBoxCount = count; }

    int getPlayerShipsUpdates() const { return _playerShipsUpdates; }
    int getActiveShipUpdates() const { return _activeShipUpdates; }
    int getRandomBoxCount() const { return _randomBoxCount; }

private:
    MenuShipyard();

    int _playerShipsUpdates = 0;
    int _activeShipUpdates = 0;
    int _randomBoxCount = 0;
};
