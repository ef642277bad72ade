// The invitation banner of the royal battle (online battle type 9), on its own
// background with the battle's name in white and never an inviter's card. The session
// adds it to the topmost node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBattle.h"

class MenuInviteTopBattleRoyal : public MenuInviteTopBattle {
public:
    static constexpr int kBattleType = 9;

    // Autoreleased, or null.
    static MenuInviteTopBattleRoyal* create(const VariantMap& inviter) {
        return make(new (std::nothrow) MenuInviteTopBattleRoyal(), inviter);
    }

    using MenuInviteTopBattle::init;
    virtual bool init(const VariantMap& /*inviter*/) {
        return initKind(kBattleType, VariantMap(), kRoyalBackground, engine::Color4B(255, 255, 255, 255));
    }

private:
    MenuInviteTopBattleRoyal() = default;
};
