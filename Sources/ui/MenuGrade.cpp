/*
 * Draws a ship grade's name in red with a black outline, centred on a badge sprite when the badge
 * frame is loaded and standing alone otherwise. The sprite is set up before the label, because the
 * label's place depends on the sprite's final size.
 */
#include "ui/MenuGrade.h"

#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Zarezaduv.h"

#include <new>

MenuGrade* MenuGrade::create(ShipGrade grade) {
    auto* mark = new (std::nothrow) MenuGrade();
    if (mark && mark->init(grade)) {
        mark->autorelease();
        return mark;
    }
    delete mark;
    return nullptr;
}

bool MenuGrade::init(ShipGrade grade) {
    // Without its atlas loaded the mark is the name alone, sized to it.
    const bool badge = engine::SpriteFrameCache::getInstance()->findSpriteFrame(kBadgeFrame) != nullptr;
    if (!(badge ? engine::Sprite::initWithSpriteFrameName(kBadgeFrame) : engine::Sprite::init())) {
        return false;
    }
    _grade = grade;
    _label =
        engine::Label::createWithSystemFont(Zarezaduv::getGradeName(grade), "Roboto-Bold", kFontSize, engine::Size(),
                                            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (!_label) {
        return false;
    }
    _label->setTextColor(engine::Color4B(255, 0, 0, 255));
    _label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    _label->setName("GRADE");
    // A sprite made without a frame has no size of its own, so it takes the label's; this must
    // precede the centring below, which halves the content size.
    if (!badge) {
        setContentSize(_label->getContentSize());
    }
    _label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _label->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(_label);
    return true;
}

std::string MenuGrade::getDescription() const { return "MenuGrade"; }
