// A player's name with the fleet line (emblem, role badge and fleet name) under it,
// left-aligned; a player outside a fleet shows the name alone. Kept as given at
// creation. Engine thread; reference-counted node.
#pragma once

#include "player/EClanRole.h"
#include "ui/MenuLayoutBox.h"

#include <string>

namespace engine {
class Label;
}

class MenuMemberName : public MenuLayoutBox {
public:
    static constexpr const char* kClanChildName = "clan";
    // The box lays its children out in z-order: the fleet line under the name.
    static constexpr int kClanZ = 1;
    static constexpr int kNameZ = 2;
    static constexpr float kClanIconSize = 32.0f;

    // Autoreleased, or null.
    static MenuMemberName* create(const std::string& name, int clanIcon, EClanRole role, const std::string& clanName);
    // Autoreleased fleet line, or null when there is no emblem or no fleet name.
    static engine::Node* createClanContent(int clanIcon, EClanRole role, const std::string& clanName);

    using MenuLayoutBox::init;
    virtual bool init(const std::string& name, int clanIcon, EClanRole role, const std::string& clanName);
    std::string getDescription() const override;

    engine::Label* getNameLabel() const { return _nameLabel; }
    const std::string& getClanName() const { return _clanName; }
    int getClanIcon() const { return _clanIcon; }
    EClanRole getClanRole() const { return _clanRole; }

protected:
    MenuMemberName() = default;

    engine::Label* _nameLabel = nullptr;
    std::string _clanName;
    int _clanIcon = 0;
    EClanRole _clanRole = CLAN_ROLE_NONE;
};
