// A page of the fleet league screen: one panel of a league chapter with its own tab.
// For now the base alone, with the rebuild from the league manager's state that a
// page runs before it is shown again; the chapter, the node, the tab, the activity
// and the league and fleet observers come with the league screen. Engine thread.
#pragma once

class MenuWofPage {
public:
    virtual ~MenuWofPage() = default;

    // Rebuilds the page from the league manager's state; the base has nothing to build.
    virtual void prepare() {}

protected:
    MenuWofPage() = default;
};
