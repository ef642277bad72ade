// A text on a stretchable speech-bubble background that is as large as the text
// plus a margin; changing the text rebuilds both. Engine thread; reference-counted
// node owned by the scene graph.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"

#include <string>

namespace engine {
class Sprite;
}

class MenuBubbleText : public engine::Node {
public:
    // Autoreleased, or null. The margin is added once to the text's size.
    static MenuBubbleText* create(const std::string& text, const std::string& fontName, int fontSize,
                                  const engine::Size& margin = engine::Size(10.0f, 5.0f));

    using engine::Node::init;
    virtual bool init(const std::string& text, const std::string& fontName, int fontSize, const engine::Size& margin);
    std::string getDescription() const override;

    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setBackgroundColor(const engine::Color3B& colour);
    void setTextColor(const engine::Color4B& colour);
    void setTextAlignment(engine::TextHAlignment alignment);
    void enableOutline(const engine::Color4B& colour, int width);

    engine::Sprite* getBackground() const { return _background; }
    engine::Label* getLabel() const { return _label; }

protected:
    MenuBubbleText() = default;

private:
    void buildContent();

    engine::Sprite* _background = nullptr;
    engine::Label* _label = nullptr;
    engine::Size _margin{10.0f, 5.0f};
    std::string _text;
    std::string _fontName;
    int _fontSize = 0;
    engine::Color3B _backgroundColor{255, 255, 255};
    engine::Color4B _textColor{0, 0, 0, 255};
    engine::TextHAlignment _textAlignment = engine::TextHAlignment::LEFT;
    // Kept so a rebuilt label keeps its outline.
    engine::Color4B _outlineColor;
    int _outlineWidth = 0;
};
