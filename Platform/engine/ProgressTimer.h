// A node that shows part of a sprite: a radial sweep or a bar growing from a
// midpoint along the directions of its change rate, by a percentage 0..100.
// Headless: the sprite and the progress settings are kept; only a whole-scene
// picture draws the part of the sprite the percentage shows.
// Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Autoreleased; null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    std::string getDescription() const override;

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // Where the bar starts (or the sweep's centre), in 0..1 of the size.
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    // How much the bar grows along x and y (1 grows, 0 stays full).
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    bool isReverseDirection() const { return _reverseDirection; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;

private:
    Sprite* _sprite = nullptr;
    Type _type = Type::RADIAL;
    float _percentage = 0.0f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    bool _reverseDirection = false;
};

} // namespace engine
