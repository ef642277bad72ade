// The invitation banner of the expert raid (online battle type 7), on blue with the
// battle's name in red. The session adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleExpertRaid : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 7;

    // Autoreleased, or null.
    static MenuInviteTopBattleExpertRaid* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleExpertRaid(), inviter);
    }

    using MenuInviteTopBattle::init;
    virtual bool init(const VariantMap& inviter) {
        return initKind(kBattleType, inviter, kRaidBackground, raidNameColour());
    }

private:
    MenuInviteTopBattleExpertRaid() = default;
};
