// The history page of the league screen's fleet chapter. For now a page that only logs
// each rebuild; the merged league and conquest-war logs of the player's fleet and their
// battle summaries come with the league's own pages. Owned by its chapter. Engine thread
// only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageFleetHistory : public MenuWofPage {
public:
    MenuWofPageFleetHistory(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
};
