// The local player's name and fleet line, following a renamed player and a changed
// fleet emblem or name on a 2 s timer (the role badge keeps the role of its
// creation). Engine thread; reference-counted node.
#pragma once

#include "ui/MenuMemberName.h"

class MenuPlayerName : public MenuMemberName {
public:
    static constexpr float kUpdateInterval = 2.0f;
    static constexpr float kFirstUpdateDelay = 0.5f;

    // Autoreleased, or null.
    static MenuPlayerName* create();

    using MenuMemberName::init;
    bool init() override;
    std::string getDescription() const override;

    void updateName();

protected:
    MenuPlayerName() = default;
};
