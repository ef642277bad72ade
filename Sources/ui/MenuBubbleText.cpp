/*
 * Draws a text centred on a bubble that is sized to fit it. The look is kept in fields, and
 * buildContent creates the label and the background from them, at init and again on each setText.
 * The colour, alignment and outline setters store their value and also apply it to the existing
 * node, so the change shows at once and survives the next rebuild.
 */
#include "ui/MenuBubbleText.h"

#include "engine/UIScale9Sprite.h"

#include <new>

namespace {

constexpr const char* kBackgroundFrame = "menu_bubble_20.png";

} // namespace

MenuBubbleText* MenuBubbleText::create(const std::string& text, const std::string& fontName, int fontSize,
                                       const engine::Size& margin) {
    auto* bubble = new (std::nothrow) MenuBubbleText();
    if (bubble && bubble->init(text, fontName, fontSize, margin)) {
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

bool MenuBubbleText::init(const std::string& text, const std::string& fontName, int fontSize,
                          const engine::Size& margin) {
    if (!Node::init()) {
        return false;
    }
    // Lets a fade of the bubble reach its label and background too.
    setCascadeOpacityEnabled(true);
    _text = text;
    _fontName = fontName;
    _fontSize = fontSize;
    _margin = margin;
    // Reads the fields set above, so it has to come after them.
    buildContent();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

std::string MenuBubbleText::getDescription() const { return "MenuBubbleText"; }

void MenuBubbleText::buildContent() {
    // On a rebuild the old label has to go first, or the new text would be drawn over it.
    if (_label) {
        _label->removeFromParent();
    }
    _label = engine::Label::createWithSystemFont(_text, _fontName, static_cast<float>(_fontSize));
    _label->setTextColor(_textColor);
    _label->setHorizontalAlignment(_textAlignment);
    if (_outlineWidth > 0) {
        _label->enableOutline(_outlineColor, _outlineWidth);
    }
    // The position is a fraction of the parent's size, so the label stays centred once the bubble
    // is resized below.
    _label->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    // The margin is the total for both sides: a 100 by 20 label with a 30 by 10 margin gives a 130
    // by 30 bubble, with 15 left and right and 5 above and below.
    const engine::Size bubble = _label->getContentSize() + _margin;
    if (_background) {
        _background->removeFromParent();
    }
    _background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (!_background) {
        // Without its picture the bubble is the text alone.
        _background = engine::Sprite::create();
    }
    _background->setContentSize(bubble);
    _background->setColor(_backgroundColor);
    _background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _background->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    // Added before the label, so that the text is drawn in front of it.
    addChild(_background);
    addChild(_label);
    setContentSize(bubble);
}

// Rebuilds everything, because a new text needs a new bubble size. The centre anchor makes the
// bubble grow evenly around its position.
void MenuBubbleText::setText(const std::string& text) {
    _text = text;
    buildContent();
}

void MenuBubbleText::setBackgroundColor(const engine::Color3B& colour) {
    _backgroundColor = colour;
    if (_background) {
        _background->setColor(colour);
    }
}

// A colour does not affect the size, so the label is changed in place without a rebuild.
void MenuBubbleText::setTextColor(const engine::Color4B& colour) {
    _textColor = colour;
    if (_label) {
        _label->setTextColor(colour);
    }
}

void MenuBubbleText::setTextAlignment(engine::TextHAlignment alignment) {
    _textAlignment = alignment;
    if (_label) {
        _label->setHorizontalAlignment(alignment);
    }
}

void MenuBubbleText::enableOutline(const engine::Color4B& colour, int width) {
    _outlineColor = colour;
    _outlineWidth = width;
    if (_label) {
        _label->enableOutline(colour, width);
    }
}
