// The Expert league's chapter of the league screen: the league's fleets, its war
// history and the current war's page, and the button by which an officer of a fleet
// outside the leagues joins it while the season runs. Owned by its MenuWof. Engine
// thread only.
#pragma once

#include "fleets/MenuWofChapterLeague.h"

class MenuWofChapterExpert : public MenuWofChapterLeague {
public:
    MenuWofChapterExpert(MenuWof* owner, engine::Node* node, ButtonToggle* toggle);

    void btnJoinTapped(engine::Ref* sender) override;

    // The join button shows while the season runs, for an Officer or above of a fleet
    // in no league yet.
    static bool isJoinShown(bool seasonActive, EClanLeague fleetLeague, bool officer);

protected:
    bool isJoinShownNow() const override;
};
