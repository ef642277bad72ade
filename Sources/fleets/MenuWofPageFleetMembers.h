// The members page of the league screen's fleet chapter. For now a page that only logs
// each rebuild; the member list with its online and role filters and the member menu
// that raises, lowers or removes a member come with the league's own pages. Owned by its
// chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"

class MenuWofPageFleetMembers : public MenuWofPage {
public:
    MenuWofPageFleetMembers(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle);

    void prepare() override;
};
