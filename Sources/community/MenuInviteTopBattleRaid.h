// The invitation banner of the raid (online battle type 5), on blue with the
// battle's name in red. The session adds it to the topmost node. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleRaid : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 5;

    // Autoreleased, or null.
    static MenuInviteTopBattleRaid* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleRaid(), inviter);
    }

    using MenuInviteTopBattle::init;
    virtual bool init(const VariantMap& inviter) {
        return initKind(kBattleType, inviter, kRaidBackground, raidNameColour());
    }

private:
    MenuInviteTopBattleRaid() = default;
};
