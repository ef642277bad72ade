/*
 * Turns a role into a sprite frame name and scales the resulting sprite to the requested width.
 * The frame has to be set first, since its width is the divisor: a frame 80 wide and a size of 40
 * give 0.5.
 */
#include "ui/MenuMemberClanRole.h"

#include "foundation/Zarezaduv.h"

#include <new>

MenuMemberClanRole* MenuMemberClanRole::create(EClanRole role, float size) {
    auto* badge = new (std::nothrow) MenuMemberClanRole();
    if (badge && badge->init(role, size)) {
        badge->autorelease();
        return badge;
    }
    delete badge;
    return nullptr;
}

bool MenuMemberClanRole::init(EClanRole role, float size) {
    if (!initWithSpriteFrameName(Zarezaduv::getClanRoleFrameName(static_cast<int>(role)))) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    const float width = getContentSize().width;
    // The width test prevents a division by zero; such a frame keeps a scale of 1.
    _scale = size != 0.0f && width > 0.0f ? size / width : 1.0f;
    setScale(_scale);
    return true;
}

std::string MenuMemberClanRole::getDescription() const { return "MenuMemberClanRole"; }
