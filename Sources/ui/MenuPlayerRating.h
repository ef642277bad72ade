// The local player's rating with its rank icon, following the account's value on a 1 s timer (the best
// rating keeps its value from creation). Engine thread; reference-counted node.
#pragma once

#include "ui/MenuMemberRating.h"

class MenuPlayerRating : public MenuMemberRating {
public:
    static constexpr float kUpdateInterval = 1.0f;

    // Autoreleased, or null.
    static MenuPlayerRating* create();

    using MenuMemberRating::init;
    bool init() override;
    std::string getDescription() const override;

    void updateRating();

protected:
    MenuPlayerRating() = default;
};
