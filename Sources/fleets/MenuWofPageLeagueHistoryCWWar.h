// The conquest-war history page of the league screen's Conqueror chapter. For now a page
// that only logs each rebuild; the conquest wars' logs of the default country with
// paging and their log popups come with the league's own pages. Owned by its chapter.
// Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageLeagueHistoryCWWar : public MenuWofPage {
public:
    MenuWofPageLeagueHistoryCWWar(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
};
