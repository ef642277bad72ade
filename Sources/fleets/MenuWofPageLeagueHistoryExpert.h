// The war history page of the league screen's Expert chapter. For now a page that only
// logs each rebuild; the Expert league's logs, newest first with paging towards older
// ones, and their battle summaries come with the league's own pages. Owned by its
// chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageLeagueHistoryExpert : public MenuWofPage {
public:
    MenuWofPageLeagueHistoryExpert(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
};
