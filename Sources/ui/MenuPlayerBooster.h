// One of the local player's boosts (starter, captain, crew, daily) with its whole
// days left; an expired boost is empty and takes no room, so a row of them closes
// up. Rebuilt when the days change on its 1 s timer. Engine thread;
// reference-counted node.
#pragma once

#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"

class MenuPlayerBooster : public ButtonSimple {
public:
    static constexpr float kUpdateInterval = 1.0f;
    static constexpr float kIconScale = 0.5f;
    // No boost: the type a booster has before init.
    static constexpr int kNoType = 4;

    // Autoreleased, or null.
    static MenuPlayerBooster* create(GamePlayer::ModifierType type);

    using ButtonSimple::init;
    virtual bool init(GamePlayer::ModifierType type);
    std::string getDescription() const override;

    void createContent(int days);
    void updateBooster();

    int getType() const { return _type; }
    int getDays() const { return _days; }
    engine::Node* getIconNode() const { return _icon; }

protected:
    MenuPlayerBooster() = default;

private:
    int daysLeft() const;

    int _type = kNoType;
    int _days = 0;
    engine::Node* _icon = nullptr;
};
