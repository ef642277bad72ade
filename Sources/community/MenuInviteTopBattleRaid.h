// The invitation banner of the raid (online battle type 5). For now the node
// alone, keeping the inviter card; the session adds it to the topmost node. Engine
// thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleRaid : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 5;

    // Autoreleased, or null.
    static MenuInviteTopBattleRaid* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleRaid(inviter));
    }

private:
    explicit MenuInviteTopBattleRaid(const VariantMap& inviter)
        : MenuInviteTopBattle(kBattleType, inviter, kDefaultBackground) {}
};
