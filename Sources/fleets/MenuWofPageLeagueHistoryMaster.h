// The war history page of the league screen's Master chapter: the Master league's
// logs, newest first with paging towards older ones; a row plays the war's first
// battle as its summary. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPageLeagueHistory.h"

class MenuWofPageLeagueHistoryMaster : public MenuWofPageLeagueHistory {
public:
    MenuWofPageLeagueHistoryMaster(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

protected:
    void requestLogsImp(int lastID) override;
};
