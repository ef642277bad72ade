// A text that rises over a point of the battle and fades away, then removes
// itself: misses and other short notes over ships. Type 1 is yellow, 2 red, any
// other white. For now a plain label in the regular font that rises and fades
// over one second. Created by the blast visuals (BlastCache), which add it to the
// 2D world; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <string>

class BattleScene;

namespace engine {
class Label;
}

class FlyingText : public engine::Node {
public:
    // Seconds from appearing to removal, and how far the text rises meanwhile.
    static constexpr float kLifeSeconds = 1.0f;
    static constexpr float kRise = 60.0f;

    static FlyingText* createWith(BattleScene* scene, const engine::Vec2& point, const std::string& text, int type);

    const std::string& getText() const { return _text; }
    const engine::Color3B& getTextColor() const { return _textColor; }
    int getType() const { return _type; }

protected:
    FlyingText() = default;
    bool initWith(const engine::Vec2& point, const std::string& text, int type, const engine::Color3B& color,
                  const char* font, float fontSize);

private:
    std::string _text;
    engine::Color3B _textColor;
    int _type = 0;
};
