// The Master league's chapter of the league screen: the league's fleets, its war
// history, the pairings of the current round and the current war's page, and the
// button by which a Co-leader of an Expert fleet with enough Expert rating joins the
// league before its round starts. Owned by its MenuWof. Engine thread only.
#pragma once

#include "fleets/MenuWofChapterLeague.h"

class MenuWofChapterMaster : public MenuWofChapterLeague {
public:
    MenuWofChapterMaster(MenuWof* owner, engine::Node* node, ButtonToggle* toggle);

    void btnJoinTapped(engine::Ref* sender) override;

    // The join button shows while the season runs, for a Co-leader or above of a fleet
    // of the Expert league.
    static bool isJoinShown(bool seasonActive, EClanLeague fleetLeague, bool coLeader);

protected:
    bool isJoinShownNow() const override;
};
