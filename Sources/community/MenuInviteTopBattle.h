// The banner that invites the player into an online battle of one type, sent by the
// server or on another player's behalf (the inviter's card, left out when the push names
// nobody). It counts its 12 s down on "Join" and a tap joins the battle. The raid, fleet
// raid, expert raid and royal banners are its kinds; the session adds it to the topmost
// node. Engine thread; a reference-counted node of the scene graph.
#pragma once

#include "community/MenuInviteTop.h"
#include "foundation/Variant.h"

#include <string>

class MenuInviteTopBattle : public MenuInviteTop {
public:
    static constexpr const char* kDefaultBackground = "menu_panel_back_dark.png";
    static constexpr const char* kRaidBackground = "menu_panel_back_blue.png";
    static constexpr const char* kRoyalBackground = "menu_panel_back_royal.png";
    static constexpr const char* kSlotBackground = "menu_message_white_shadow.png";
    static constexpr const char* kFlagAtlas = "menu/m_button_flag.plist";
    static constexpr float kLifetime = 12.0f;

    // Autoreleased, or null.
    static MenuInviteTopBattle* create(int type, const VariantMap& inviter, const std::string& background) {
        return make(new (std::nothrow) MenuInviteTopBattle(), type, inviter, background);
    }

    // The localisation key of a battle type's name; "UNKNOWN" for a type without one.
    static std::string getBattleName(int type);
    // "Join (11 s)".
    static std::string countdownText(int seconds);

    using MenuInviteTop::init;
    virtual bool init(int type, const VariantMap& inviter, const std::string& background);
    // Joins the battle, leaving a running one for the harbour first.
    void onConfirmTouch() override;

    int getBattleType() const { return _battleType; }
    const VariantMap& getInviter() const { return _inviter; }
    const std::string& getBackground() const { return _backgroundName; }
    engine::Label* getBattleNameLabel() const { return _battleName; }
    engine::Node* getInviterSlot() const { return _inviterSlot; }

protected:
    MenuInviteTopBattle() = default;

    // The inviter's avatar, nation flag with the captain's level, and name; null for an
    // empty map.
    static engine::Node* createInviterSlot(const VariantMap& inviter);
    // A kind's banner: its type, background and battle name colour.
    bool initKind(int type, const VariantMap& inviter, const std::string& background,
                  const engine::Color4B& nameColour);
    static engine::Color4B raidNameColour() { return engine::Color4B(253, 64, 64, 255); }
    // "Join" counts rounded to the nearest second.
    int countdownSeconds(float lifetime) const override { return roundedSeconds(lifetime); }
    std::string formatCountdown(int seconds) const override { return countdownText(seconds); }

private:
    static engine::Node* createFlag(const VariantMap& inviter);

    int _battleType = 0;
    VariantMap _inviter;
    std::string _backgroundName;
    engine::Label* _battleName = nullptr;
    engine::Node* _inviterSlot = nullptr;
};
