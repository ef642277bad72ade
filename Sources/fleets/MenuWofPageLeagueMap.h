// The small conquest map page of the league screen's Conqueror chapter. For now a page
// that only logs each rebuild; the default country's cities with their owners, war and
// pillage marks and the button to the full conquest map come with the league's own
// pages. Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageLeagueMap : public MenuWofPage {
public:
    MenuWofPageLeagueMap(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
};
