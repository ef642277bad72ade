// The invitation banner of the royal battle (online battle type 9). For now the node
// alone, keeping the inviter card; the session adds it to the topmost node. Engine
// thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleRoyal : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 9;

    // Autoreleased, or null.
    static MenuInviteTopBattleRoyal* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleRoyal(inviter));
    }

private:
    explicit MenuInviteTopBattleRoyal(const VariantMap& inviter)
        : MenuInviteTopBattle(kBattleType, inviter, kDefaultBackground) {}
};
