#include "battle/view/FlyingText.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"

#include <new>

namespace {
constexpr float kFontSize = 24.0f;
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kRed(255, 40, 40);
const engine::Color3B kWhite(255, 255, 255);
} // namespace

FlyingText* FlyingText::createWith(BattleScene* /*scene*/, const engine::Vec2& point, const std::string& text,
                                   int type) {
    const engine::Color3B color = type == 1 ? kYellow : type == 2 ? kRed : kWhite;
    auto* node = new (std::nothrow) FlyingText();
    if (node && node->initWith(point, text, type, color, "Roboto-Regular", kFontSize)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool FlyingText::initWith(const engine::Vec2& point, const std::string& text, int type, const engine::Color3B& color,
                          const char* font, float fontSize) {
    if (!engine::Node::init()) {
        return false;
    }
    _text = text;
    _type = type;
    _textColor = color;
    setPosition(point);
    setCascadeOpacityEnabled(true);
    if (engine::Label* label = engine::Label::createWithSystemFont(text, font, fontSize)) {
        label->setColor(color);
        addChild(label);
    }
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(kLifeSeconds, engine::Vec2(0.0f, kRise)),
                                engine::Sequence::create({engine::DelayTime::create(kLifeSeconds * 0.5f),
                                                          engine::FadeOut::create(kLifeSeconds * 0.5f)})}),
         engine::RemoveSelf::create()}));
    return true;
}
