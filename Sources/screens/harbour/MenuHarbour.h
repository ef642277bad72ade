// The harbour hub of the active nation: buildings, defence weapons and the shipyard
// button. For now a screen of its type with what the account model calls: whether it
// is open and how often the active ship changed under it; its content comes with the
// harbour screens. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuHarbour : public MenuSceneLayer {
public:
    // The harbour's screen type on the screen-layer stack.
    static constexpr Type kType = 16;

    // The open harbour screen, or null.
    static MenuHarbour* _instance;

    // Autoreleased, or null.
    static MenuHarbour* create();
    // Without init(): what the account and the session need of an open screen.
    MenuHarbour();
    ~MenuHarbour() override;
    std::string getDescription() const override;
    MenuHarbour(const MenuHarbour&) = delete;
    MenuHarbour& operator=(const MenuHarbour&) = delete;

    void activeShipChanged() { ++_activeShipChanges; }
    int getActiveShipChanges() const { return _activeShipChanges; }

private:
    int _activeShipChanges = 0;
};
