// The local player's avatar: a member icon of the account's picture and paid mark
// that opens the player's own profile when tapped and follows a new picture on its
// 1 s timer (the paid mark is taken once). Engine thread; reference-counted node.
#pragma once

#include "ui/MenuMemberIcon.h"

class MenuPlayerIcon : public MenuMemberIcon {
public:
    static constexpr float kUpdateInterval = 1.0f;
    static constexpr int kProfileZ = 15;

    // Autoreleased, or null.
    static MenuPlayerIcon* create(float size);

    using MenuMemberIcon::init;
    virtual bool init(float size);
    std::string getDescription() const override;

    void updateIconBig();
    // What a tap does: the profile of the account's player on the topmost layer.
    void openProfile();

protected:
    MenuPlayerIcon() = default;
};
