#include "ui/MenuGrade.h"

#include "engine/Label.h"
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
    if (!engine::Node::init()) {
        return false;
    }
    _grade = grade;
    _label = engine::Label::createWithSystemFont(Zarezaduv::getGradeName(grade), "Roboto-Bold", kFontSize,
                                                 engine::Size(), engine::TextHAlignment::CENTER,
                                                 engine::TextVAlignment::CENTER);
    if (!_label) {
        return false;
    }
    _label->setName("GRADE");
    setContentSize(_label->getContentSize());
    _label->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(_label);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

std::string MenuGrade::getDescription() const {
    return "MenuGrade";
}
