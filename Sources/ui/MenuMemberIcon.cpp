/*
 * Assembles an avatar as a stack on one background button: the picture above it and the paid mark
 * above that. init() creates the background first, because setIcon() and setPaid() attach to it
 * and the scale is taken from the size it gives the node. Both setters can be called again later
 * and replace just their own child.
 */
#include "ui/MenuMemberIcon.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"

#include <new>

namespace {

const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Color3B kPaidTint(255, 255, 255);
const engine::Color3B kFreeTint(166, 166, 166);

} // namespace

MenuMemberIcon* MenuMemberIcon::create(int iconID, int paid, float size) {
    auto* icon = new (std::nothrow) MenuMemberIcon();
    if (icon && icon->init(iconID, paid, size)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

engine::Node* MenuMemberIcon::createUnknownIcon() {
    MenuLabelStyle::Style style;
    style.size = kUnknownSize;
    engine::Label* label = MenuLabelStyle::createLabel("?", style);
    label->setAnchorPoint(kCentre);
    label->setPositionNormalized(kCentre);
    return label;
}

bool MenuMemberIcon::init(int iconID, int paid, float size) {
    if (!engine::Node::init()) {
        return false;
    }
    _background = addBackground(this);
    if (!_background) {
        return false;
    }
    setIcon(iconID);
    // _paid starts at -1, so a first value of 0 is not taken for unchanged and the free tint gets
    // applied.
    setPaid(paid);
    _scale = scaleFor(size, 1.0f);
    setScale(_scale);
    return true;
}

ButtonSimple* MenuMemberIcon::addBackground(engine::Node* owner) {
    ButtonSimple* background = ButtonSimple::create(kBackgroundFrame, "", "", engine::ui::TextureResType::PLIST);
    if (!background) {
        return nullptr;
    }
    background->setTouchEnabled(false);
    const engine::Size size = background->getContentSize();
    // The owner takes the same size below, so half of it on each axis puts the button at the
    // owner's centre, assuming the button's anchor is its middle.
    background->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    owner->addChild(background);
    owner->setContentSize(size);
    owner->setAnchorPoint(kCentre);
    owner->setCascadeOpacityEnabled(true);
    return background;
}

float MenuMemberIcon::scaleFor(float size, float fallback) const {
    const float width = getContentSize().width;
    // For a background 120 wide, a size of 60 gives 0.5. The width test keeps an empty background
    // from causing a division by zero.
    return size != 0.0f && width > 0.0f ? size / width : fallback;
}

std::string MenuMemberIcon::getDescription() const { return "MenuMemberIcon"; }

void MenuMemberIcon::setIcon(int id) {
    // The id alone is not enough: _iconID starts at 0, so without the pointer test a first call
    // with 0 would build no picture.
    if (_icon && id == _iconID) {
        return;
    }
    if (_icon) {
        _icon->removeFromParent();
    }
    _iconID = id;
    _icon = createIcon(id);
    _background->addChild(_icon, kIconZ);
}

engine::Node* MenuMemberIcon::createIcon(int id) {
    const std::string file = Zarezaduv::getInstance()->getAvatarFileName(id);
    engine::Sprite* sprite = file.empty() ? nullptr : engine::Sprite::create(file);
    // Reached both when the id has no file name and when the file fails to load, so setIcon() gets
    // a node to add in either case.
    if (!sprite) {
        return createUnknownIcon();
    }
    sprite->setPositionNormalized(kCentre);
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

void MenuMemberIcon::setPaid(int paid) {
    if (paid == _paid) {
        return;
    }
    if (_paidMark) {
        _paidMark->removeFromParent();
        // Cleared at once, because for a value of 0, or when the new frame is missing, no other
        // mark replaces it.
        _paidMark = nullptr;
    }
    _paid = paid;
    if (paid > 0) {
        _paidMark = engine::Sprite::createWithSpriteFrameName(paid == 1 ? "menu_star_gold.png" : "menu_vip_mark.png");
        if (_paidMark) {
            // The anchor lies a fifth of the way up the mark, on the background's bottom edge: a
            // mark 50 high hangs 10 below it and covers 40 above.
            _paidMark->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
            _paidMark->setPosition(engine::Vec2(_background->getContentSize().width / 2.0f, 0.0f));
            _background->addChild(_paidMark, kPaidMarkZ);
        }
    }
    _background->setColor(paid != 0 ? kPaidTint : kFreeTint);
}

void MenuMemberIcon::addTouchFunction(const TouchFunction& callback) {
    // addBackground() turned touches off, so without this the listener would not be called.
    _background->setTouchEnabled(true);
    _background->addClickEventListener(callback);
}
