// The equipment screen of one ship: its six lines, levels in use and slots. For now
// a screen of its type with what the account model calls: whether it is open and the
// refreshes asked of it; its content comes with the fleet development screens.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuEquipment : public MenuSceneLayer {
public:
    static constexpr Type kType = 6;
    // The open equipment screen, or null.
    static MenuEquipment* _instance;

    // Autoreleased, or null.
    static MenuEquipment* create();
    // Without init(): what the account and the session need of an open screen.
    MenuEquipment();
    ~MenuEquipment() override;
    std::string getDescription() const override;
    MenuEquipment(const MenuEquipment&) = delete;
    MenuEquipment& operator=(const MenuEquipment&) = delete;

    void updateInfo() { ++_infoUpdates; }
    void updateShipInfo() { ++_shipInfoUpdates; }

    int getInfoUpdates() const { return _infoUpdates; }
    int getShipInfoUpdates() const { return _shipInfoUpdates; }

private:
    int _infoUpdates = 0;
    int _shipInfoUpdates = 0;
};
