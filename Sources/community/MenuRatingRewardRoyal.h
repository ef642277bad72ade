// The dialog that offers the gold of the player's place in the last royal-battle
// rating. For now what the account calls: the place, the gold and the collect action,
// as the ordinary rating's dialog. Reference-counted node owned by the scene graph;
// engine thread.
#pragma once

#include "community/MenuRatingReward.h"

class MenuRatingRewardRoyal : public MenuRatingReward {
public:
    // Autoreleased, or null.
    static MenuRatingRewardRoyal* create(int place, int gold);

private:
    MenuRatingRewardRoyal(int place, int gold) : MenuRatingReward(place, gold) {}
};
