// The invitation banner of the fleet raid (online battle type 6). For now the node
// alone, keeping the inviter card; the session adds it to the topmost node. Engine
// thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleRaidClan : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 6;

    // Autoreleased, or null.
    static MenuInviteTopBattleRaidClan* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleRaidClan(inviter));
    }

private:
    explicit MenuInviteTopBattleRaidClan(const VariantMap& inviter)
        : MenuInviteTopBattle(kBattleType, inviter, kDefaultBackground) {}
};
