// A colour layer whose fill runs from a start colour and opacity to an end colour
// and opacity along a direction vector (highlights that fade out towards their
// ends, shaded strips). Headless: the two ends and the vector are only kept, and a
// point's blend can be asked for. Reference counted; engine thread.
#pragma once

#include "engine/Layer.h"

namespace engine {

class LayerGradient : public LayerColor {
public:
    // Autoreleased, or null. The vector points from the start colour to the end
    // colour; the default runs from top to bottom.
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    bool init() override;
    using LayerColor::initWithColor;
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);
    std::string getDescription() const override;

    void setStartColor(const Color3B& color) { _startColor = color; }
    const Color3B& getStartColor() const { return _startColor; }
    void setEndColor(const Color3B& color) { _endColor = color; }
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(uint8_t opacity) { _startOpacity = opacity; }
    uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(uint8_t opacity) { _endOpacity = opacity; }
    uint8_t getEndOpacity() const { return _endOpacity; }
    void setVector(const Vec2& vector) { _vector = vector; }
    const Vec2& getVector() const { return _vector; }

    // The fill at a point of the layer's own space: the ends projected on the
    // vector through the layer's centre, the layer's opacity on top.
    Color4B getColorAt(const Vec2& point) const;

protected:
    LayerGradient() = default;

private:
    Color3B _startColor;
    Color3B _endColor;
    uint8_t _startOpacity = 255;
    uint8_t _endOpacity = 255;
    Vec2 _vector = Vec2(0.0f, -1.0f);
};

} // namespace engine
