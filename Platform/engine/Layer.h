// Full-screen container nodes. A Layer is a plain node the size of the window that
// ignores its anchor for its position (its origin sits on its position). A
// LayerColor is a layer filled with one colour and opacity (a fade overlay, a dark
// backdrop). Headless: the fill is only kept. Reference counted; engine thread.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    // Autoreleased.
    static Layer* create();
    bool init() override;
    std::string getDescription() const override;

protected:
    Layer() = default;
};

class LayerColor : public Layer {
public:
    // Window-sized unless given a size. Autoreleased.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    std::string getDescription() const override;

    // The fill as shown: the displayed colour with the displayed opacity.
    Color4B getDisplayedColor4B() const;

protected:
    LayerColor() = default;
};

} // namespace engine
