// The detail screen of one defence weapon with its upgrade bar. For now what the
// account model calls: whether it is open, the weapon it shows, and how often its
// bottom bar was redrawn; it counts as a harbour screen for the game-event effects.
// Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "player/EDefenceWeaponType.h"
#include "ui/MenuSceneLayer.h"

class MenuDefenceWeaponDetail : public MenuSceneLayer {
public:
    static constexpr Type kType = 21;

    // The open detail screen, or null.
    static MenuDefenceWeaponDetail* _instance;

    // Autoreleased, or null.
    static MenuDefenceWeaponDetail* create(EDefenceWeaponType type);
    ~MenuDefenceWeaponDetail() override;

    void updateBottomBar() { ++_bottomBarUpdates; }

    EDefenceWeaponType getWeaponType() const { return _weaponType; }
    int getBottomBarUpdates() const { return _bottomBarUpdates; }

private:
    explicit MenuDefenceWeaponDetail(EDefenceWeaponType type);

    EDefenceWeaponType _weaponType;
    int _bottomBarUpdates = 0;
};
