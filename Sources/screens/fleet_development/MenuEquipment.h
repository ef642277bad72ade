// The equipment screen of one ship: its six lines, levels in use and slots. For now
// what the account model calls: whether it is open and the refreshes asked of it.
// Engine thread.
#pragma once

class MenuEquipment {
public:
    // The open equipment screen, or null.
    static MenuEquipment* _instance;

    MenuEquipment();
    ~MenuEquipment();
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
