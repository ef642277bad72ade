// The war history page of the league screen's Expert chapter: the Expert league's
// logs, newest first with paging towards older ones; a row plays the war's first
// battle as its summary. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPageLeagueHistory.h"

class MenuWofPageLeagueHistoryExpert : public MenuWofPageLeagueHistory {
public:
    MenuWofPageLeagueHistoryExpert(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

protected:
    void requestLogsImp(int lastID) override;
};
