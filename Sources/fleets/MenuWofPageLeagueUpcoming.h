// The upcoming wars page of the league screen's Master chapter. For now a page that only
// logs each rebuild; the pairings of the player's fleet in the current Master round and
// the declaration of their wars come with the league's own pages. Owned by its chapter.
// Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageLeagueUpcoming : public MenuWofPage {
public:
    MenuWofPageLeagueUpcoming(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league);

    void prepare() override;
};
