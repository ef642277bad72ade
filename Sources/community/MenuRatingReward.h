// The dialog that offers the gold of the player's place in the last ordinary rating.
// For now what the account calls: the place and gold it shows and the collect action
// the account sets, run by collect(). Reference-counted node owned by the scene
// graph; engine thread.
#pragma once

#include "engine/Node.h"
#include "ui/MenuSimple.h"

class MenuRatingReward : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuRatingReward* create(int place, int gold);
    ~MenuRatingReward() override;

    void setCollectCallback(const MenuCallback& callback) { _collect = callback; }
    // The collect button: removes the dialog, then runs the collect action.
    void collect();

    int getPlace() const { return _place; }
    int getGold() const { return _gold; }

protected:
    MenuRatingReward(int place, int gold);

private:
    int _place;
    int _gold;
    MenuCallback _collect;
};
