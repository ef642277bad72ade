// The search of fleets by a part of their name. For now a node that logs its
// creation and destruction and is known as the open search while it lives; the
// search box, the list and the switch to the fleet bookmarks come with the fleet
// screens. Callers add it to the topmost node. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuFleetSearch : public engine::Node {
public:
    // The open search popup, or null.
    static MenuFleetSearch* _instance;

    // Autoreleased, or null.
    static MenuFleetSearch* create();
    ~MenuFleetSearch() override;
    MenuFleetSearch(const MenuFleetSearch&) = delete;
    MenuFleetSearch& operator=(const MenuFleetSearch&) = delete;
    std::string getDescription() const override;

private:
    MenuFleetSearch();
};
