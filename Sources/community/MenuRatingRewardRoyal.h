// The dialog of a place in the last season's royal-battle rating: the ordinary
// rating's dialog on a red content with the mode's title and the crown in place of
// the captain. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "community/MenuRatingReward.h"

class MenuRatingRewardRoyal : public MenuRatingReward {
public:
    static constexpr const char* kTitleKey = "LS_MENU_MODE_ONLINE_ROYAL";

    // Autoreleased, or null.
    static MenuRatingRewardRoyal* create(int place, int gold);

    std::string getDescription() const override;

protected:
    MenuRatingRewardRoyal() = default;

    std::string getContentFrame() const override;
    std::string getFigureFrame() const override;
    engine::Vec2 getGoldPosition() const override;
    void addExtras(engine::Node* content) override;
};
