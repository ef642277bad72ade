// An animated water surface of a given size, used where a layout shows a piece of
// sea (the layout loader builds one for "#water" layers). For now a plain node of
// that size that keeps its mode and colour; the animated surface, its textures and
// its shader are still missing.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class WaterSprite : public engine::Node {
public:
    // Autoreleased, or null.
    static WaterSprite* create(const engine::Size& size, int mode, int colour);

    using engine::Node::init;
    virtual bool init(const engine::Size& size, int mode, int colour);
    std::string getDescription() const override;

    int getMode() const { return _mode; }
    int getWaterColor() const { return _colour; }

protected:
    WaterSprite() = default;

private:
    int _mode = 0;
    int _colour = 0;
};
