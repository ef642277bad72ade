/*
 * Puts an emblem on the background shared with the player avatars, then scales the whole node. The
 * background comes first because it gives this node its content size, from which the scale is
 * computed, and because the emblem is its child.
 */
#include "ui/MenuMemberClanIcon.h"

#include "engine/Sprite.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuMemberIcon.h"

#include <new>

namespace {

const engine::Vec2 kCentre(0.5f, 0.5f);

} // namespace

MenuMemberClanIcon* MenuMemberClanIcon::create(int emblemID, float size) {
    auto* icon = new (std::nothrow) MenuMemberClanIcon();
    if (icon && icon->init(emblemID, size)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool MenuMemberClanIcon::init(int emblemID, float size) {
    if (!engine::Node::init()) {
        return false;
    }
    _background = MenuMemberIcon::addBackground(this);
    if (!_background) {
        return false;
    }
    _emblemID = emblemID;
    _emblem = createIcon(emblemID);
    _background->addChild(_emblem, kEmblemZ);
    const float width = getContentSize().width;
    // For a background 120 wide, a size of 90 gives 0.75; a size of 0, or a background without
    // width, falls back to the default.
    _scale = size != 0.0f && width > 0.0f ? size / width : kDefaultScale;
    setScale(_scale);
    return true;
}

std::string MenuMemberClanIcon::getDescription() const { return "MenuMemberClanIcon"; }

engine::Node* MenuMemberClanIcon::createIcon(int id) {
    const std::string file = Zarezaduv::getInstance()->getClanMarkFileName(id);
    engine::Sprite* sprite = file.empty() ? nullptr : engine::Sprite::create(file);
    // An empty file name and a picture that fails to load both end in the question mark, which
    // does not get the emblem scale.
    if (!sprite) {
        return MenuMemberIcon::createUnknownIcon();
    }
    sprite->setPositionNormalized(kCentre);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setScale(kEmblemScale);
    return sprite;
}
