/*
 * Shows a player's name together with an optional fleet row of emblem, role badge and fleet name.
 * The two parts are children of a vertical box with no spacing between them, aligned to the left.
 * The fleet values are also stored as given, whether or not a row could be built from them.
 */
#include "ui/MenuMemberName.h"

#include "engine/Label.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberClanRole.h"

#include <new>

MenuMemberName* MenuMemberName::create(const std::string& name, int clanIcon, EClanRole role,
                                       const std::string& clanName) {
    auto* box = new (std::nothrow) MenuMemberName();
    if (box && box->init(name, clanIcon, role, clanName)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

engine::Node* MenuMemberName::createClanContent(int clanIcon, EClanRole role, const std::string& clanName) {
    // Both an emblem and a name are needed; with either missing the caller gets null and shows the
    // player's name alone.
    if (clanIcon == 0 || clanName.empty()) {
        return nullptr;
    }
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(10.0f);
    // An emblem or badge that can't be created is skipped, so the row can still show the fleet
    // name.
    if (MenuMemberClanIcon* emblem = MenuMemberClanIcon::create(clanIcon, kClanIconSize)) {
        row->addChild(emblem);
    }
    if (MenuMemberClanRole* badge = MenuMemberClanRole::create(role, kClanIconSize)) {
        row->addChild(badge);
    }
    MenuLabelStyle::Style style;
    style.size = 18.0f;
    row->addChild(MenuLabelStyle::createLabel(clanName, style));
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return row;
}

bool MenuMemberName::init(const std::string& name, int clanIcon, EClanRole role, const std::string& clanName) {
    // The qualified call sets up the box itself; the four-argument init here then fills it.
    if (!MenuLayoutBox::init(Vertical, 0.0f)) {
        return false;
    }
    _clanIcon = clanIcon;
    _clanRole = role;
    _clanName = clanName;
    if (engine::Node* clan = createClanContent(clanIcon, role, clanName)) {
        // The child name lets the row be found again later without a member pointing to it.
        addChild(clan, kClanZ, kClanChildName);
    }
    MenuLabelStyle::Style style;
    style.size = 26.0f;
    style.colour = engine::Color4B(225, 218, 207, 255);
    style.shadow = engine::Size(1.0f, -1.0f);
    _nameLabel = MenuLabelStyle::createLabel(name, style);
    addChild(_nameLabel, kNameZ);
    setHAlign(HLeft);
    return true;
}

std::string MenuMemberName::getDescription() const { return "MenuMemberName"; }
