// The fleet popup of one fleet: its members, ratings and the buttons to join, leave
// or manage it. For now a node that logs its creation and destruction and knows the
// fleet it was opened on; its pages come with the fleet screens. Callers add it to
// the topmost node. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuFleet : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuFleet* create(int clanID);
    ~MenuFleet() override;
    MenuFleet(const MenuFleet&) = delete;
    MenuFleet& operator=(const MenuFleet&) = delete;
    std::string getDescription() const override;
    int getClanID() const { return _clanID; }

private:
    explicit MenuFleet(int clanID);
    int _clanID;
};
