// The banner that invites the player into an online battle of one type, sent by the
// server or by another player (the inviter card, empty when the server asks). For now
// the node alone, keeping what it was made for; the session adds it to the topmost
// node. The raid, fleet raid, expert raid and royal banners are its kinds. Engine
// thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTopBanner.h"
#include "foundation/Variant.h"

#include <new>
#include <string>

class MenuInviteTopBattle : public MenuInviteTopBanner {
public:
    static constexpr const char* kDefaultBackground = "menu_panel_back_dark.png";

    // Autoreleased, or null.
    static MenuInviteTopBattle* create(int type, const VariantMap& inviter, const std::string& background) {
        return make(new (std::nothrow) MenuInviteTopBattle(type, inviter, background));
    }

    int getBattleType() const { return _battleType; }
    const VariantMap& getInviter() const { return _inviter; }
    const std::string& getBackground() const { return _background; }

protected:
    MenuInviteTopBattle(int type, const VariantMap& inviter, const std::string& background)
        : _battleType(type), _inviter(inviter), _background(background) {}

private:
    int _battleType;
    VariantMap _inviter;
    std::string _background;
};
