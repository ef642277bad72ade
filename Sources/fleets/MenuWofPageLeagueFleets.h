// The fleets page of a league chapter of the league screen. For now a page that only
// logs each rebuild; the league's fleets with their rating places and the declaration of
// war on one of them come with the league's own pages. Owned by its chapter. Engine
// thread only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageLeagueFleets : public MenuWofPage {
public:
    MenuWofPageLeagueFleets(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league);

    void prepare() override;
};
