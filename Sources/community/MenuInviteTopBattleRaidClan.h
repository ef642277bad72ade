// The invitation banner of the fleet raid (online battle type 6), on blue with the
// battle's name in red. The session adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleRaidClan : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 6;

    // Autoreleased, or null.
    static MenuInviteTopBattleRaidClan* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleRaidClan(), inviter);
    }

    using MenuInviteTopBattle::init;
    virtual bool init(const VariantMap& inviter) {
        return initKind(kBattleType, inviter, kRaidBackground, raidNameColour());
    }

private:
    MenuInviteTopBattleRaidClan() = default;
};
