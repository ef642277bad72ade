// The list of the fleets the player bookmarked. For now a node that logs its creation
// and destruction; the list and its re-check come with the fleet search. Callers add
// it to the topmost node. Engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "engine/Node.h"

class MenuFleetBookmarks : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuFleetBookmarks* create();
    ~MenuFleetBookmarks() override;
    MenuFleetBookmarks(const MenuFleetBookmarks&) = delete;
    MenuFleetBookmarks& operator=(const MenuFleetBookmarks&) = delete;
    std::string getDescription() const override;

private:
    MenuFleetBookmarks();
};
