// The local player's royal-battle rating under the crown, following the account's value on a 1 s timer (the best
// rating keeps its value from creation). Engine thread; reference-counted node.
#pragma once

#include "ui/MenuMemberRatingRoyal.h"

class MenuPlayerRatingRoyal : public MenuMemberRatingRoyal {
public:
    static constexpr float kUpdateInterval = 1.0f;

    // Autoreleased, or null.
    static MenuPlayerRatingRoyal* create();

    using MenuMemberRatingRoyal::init;
    bool init() override;
    std::string getDescription() const override;

    void updateRatingRoyal();

protected:
    MenuPlayerRatingRoyal() = default;
};
