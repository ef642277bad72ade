// The card of a ship type as the research screens show it: the ship, its grade and how
// many cards of it the player holds, in a normal and a selected frame. For now the
// values and the selection. Engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "engine/Node.h"

#include <string>

class MenuShipCard : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuShipCard* create(int shipType, int count);

    using engine::Node::init;
    virtual bool init(int shipType, int count);
    std::string getDescription() const override;

    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    int getShipType() const { return _shipType; }
    int getCount() const { return _count; }

protected:
    MenuShipCard() = default;

private:
    int _shipType = 0;
    int _count = 0;
    bool _selected = false;
};
