// The harbour hub of the active nation: buildings, defence weapons and the shipyard
// button. For now what the account model calls: whether it is open and how often the
// active ship changed under it. Engine thread.
#pragma once

class MenuHarbour {
public:
    // The harbour's screen type on the screen-layer stack.
    static constexpr int kType = 16;

    // The open harbour screen, or null.
    static MenuHarbour* _instance;

    MenuHarbour();
    ~MenuHarbour();
    MenuHarbour(const MenuHarbour&) = delete;
    MenuHarbour& operator=(const MenuHarbour&) = delete;

    void activeShipChanged() { ++_activeShipChanges; }
    int getActiveShipChanges() const { return _activeShipChanges; }

private:
    int _activeShipChanges = 0;
};
