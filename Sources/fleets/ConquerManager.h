// The conquest-war manager: the fleet's countries, cities and their defenders. For now
// the part the account model asks: whether one of the player's ships defends a city.
// One instance, created on first use and kept to the end of the process. Engine thread
// only.
#pragma once

class ConquerManager {
  public:
    static ConquerManager* getInstance();
    // Test only: destroys the instance.
    static void destroyInstance();

    bool isCityDefenderPlayerShip(int shipID) const;

  private:
    ConquerManager() = default;

    static ConquerManager* _instance;
};
