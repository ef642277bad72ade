// The experience bonus mark: the experience icon followed by the bonus ("+10%").
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuXPBonus : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuXPBonus* create(int percent);

    using engine::Node::init;
    virtual bool init(int percent);
    std::string getDescription() const override;

protected:
    MenuXPBonus() = default;
};
