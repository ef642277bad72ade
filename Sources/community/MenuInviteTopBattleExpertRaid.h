// The invitation banner of the expert raid (online battle type 7). For now the node
// alone, keeping the inviter card; the session adds it to the topmost node. Engine
// thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleExpertRaid : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 7;

    // Autoreleased, or null.
    static MenuInviteTopBattleExpertRaid* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleExpertRaid(inviter));
    }

private:
    explicit MenuInviteTopBattleExpertRaid(const VariantMap& inviter)
        : MenuInviteTopBattle(kBattleType, inviter, kDefaultBackground) {}
};
