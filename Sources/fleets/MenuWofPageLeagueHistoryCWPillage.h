// The pillage history page of the league screen's Conqueror chapter: the logs of the
// pillages of the league's country, newest first with paging towards older ones, each
// row naming its city and whether it is a capital; a row opens the pillage's log
// popup. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPageLeagueHistory.h"

class MenuWofPageLeagueHistoryCWPillage : public MenuWofPageLeagueHistory {
public:
    MenuWofPageLeagueHistoryCWPillage(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    // The base row, then its city.
    void updateLogButton(ButtonSimple* row, const VariantMap& log) override;
    void btnItemTapped(engine::Ref* sender) override;

protected:
    void requestLogsImp(int lastID) override;
};
