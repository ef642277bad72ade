// The ship store screen: one page per ship the player can buy. For now what the account
// model calls: a screen layer that tells whether it is open, counts its refreshes and
// takes the message boxes added to it. Engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuShopShip : public MenuSceneLayer {
public:
    static constexpr Type kType = 5;

    // The open ship store, or null.
    static MenuShopShip* _instance;

    // Autoreleased, or null.
    static MenuShopShip* create();
    std::string getDescription() const override;
    ~MenuShopShip() override;

    bool init() override;

    void updateInfo() { ++_infoUpdates; }
    int getInfoUpdates() const { return _infoUpdates; }

private:
    MenuShopShip();

    int _infoUpdates = 0;
};
