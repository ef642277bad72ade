/*
 * Turns stored player maps into rows of the row box and keeps the scroll height, the toggles and
 * the count label in step with them. A subclass calls `initList` from its `init`, puts the players
 * of a reply into `_players` and calls `listPlayers`, which builds the rows through
 * `createPlayerRow`. The two toggles run the same `listPlayers` with the other filter, so a switch
 * rebuilds the rows from `_players` without asking the server. A row carries its player's ID as
 * its tag, and `openProfile` reads it back on a tap.
 */
#include "community/MenuProfileList.h"

#include "community/MenuProfile.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/EClanRole.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberClanRole.h"
#include "ui/MenuMemberIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGrey(160, 160, 160, 255);

engine::Node* childNamed(engine::Node* root, const std::string& name) {
    return root ? Helper::getChildByNameRecursive(root, name) : nullptr;
}

void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

engine::Node* MenuProfileList::findNode(const std::string& name) const {
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

// Must run after the layout is loaded, since `findNode` gives null without a scene, and before
// `listPlayers`, which needs the size stored here. The toggles are optional: a layout without them
// still gets its list.
bool MenuProfileList::initList(bool rowBoxRequired) {
    _scrollView = dynamic_cast<engine::ui::ScrollView*>(findNode("#scrollV_#fullHeight"));
    _rowBox = dynamic_cast<MenuLayoutBox*>(findNode("#layoutV_top"));
    if (!_scrollView || (rowBoxRequired && !_rowBox)) {
        return false;
    }
    // Kept as the smallest inner size. `listPlayers` resizes the container, so the layout's own
    // size could not be read from it later.
    _minInnerSize = _scrollView->getInnerContainerSize();
    if (_rowBox) {
        _rowBox->removeAllChildren();
        _rowBox->setSpacing(kRowSpacing);
    }
    _toggleAll = dynamic_cast<ButtonToggle*>(findNode("#toggle_all"));
    _toggleOnline = dynamic_cast<ButtonToggle*>(findNode("#toggle_online"));
    if (_toggleAll) {
        _toggleAll->addClickEventListener([this](engine::Ref* sender) { touchAll(sender); });
    }
    if (_toggleOnline) {
        _toggleOnline->addClickEventListener([this](engine::Ref* sender) { touchOnline(sender); });
    }
    setCount(0);
    return true;
}

void MenuProfileList::setCount(int count) {
    if (auto* label = dynamic_cast<engine::Label*>(findNode("MEMBERS_COUNT"))) {
        label->setString(countText(count));
    }
}

void MenuProfileList::openOnTopmost(engine::Node* popup) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (popup && topmost) {
        topmost->addChild(popup, kPopupZ);
    }
}

void MenuProfileList::updateBadge(const std::string& buttonName) {
    MenuProfile::showFavoritesCount(findNode(buttonName));
}

void MenuProfileList::touchAll(engine::Ref*) { listPlayers(false); }

void MenuProfileList::touchOnline(engine::Ref*) { listPlayers(true); }

void MenuProfileList::listPlayers(bool onlineOnly) {
    // Stored so that a later refill, such as the one for a new search reply, can pass the same
    // filter on.
    _onlineFilter = onlineOnly;
    // Counts the rows really added, not the size of `_players`. With 5 entries, one of them not a
    // map and two offline, the online filter shows 2 and the full list 4.
    int shown = 0;
    if (_rowBox) {
        _rowBox->removeAllChildren();
        _rowBox->setSpacing(kRowSpacing);
        for (const Variant& entry : _players) {
            if (entry.getType() != Variant::Type::MAP) {
                continue;
            }
            const VariantMap& player = entry.asValueMap();
            if (onlineOnly && !Helper::getMapBool(player, "Online")) {
                continue;
            }
            if (ButtonSimple* row = createPlayerRow(player)) {
                _rowBox->addChild(row);
                ++shown;
            }
        }
        // The box gets its new height from this layout, so it has to come before the height is
        // read below.
        _rowBox->doLayout();
    }
    if (_scrollView) {
        const float height = _rowBox ? _rowBox->getContentSize().height : 0.0f;
        // The inner container keeps at least the layout's height: with a minimum of 600, a box of
        // 450 leaves 600 and a box of 900 gives 900.
        _scrollView->setInnerContainerSize(engine::Size(_minInnerSize.width, std::max(_minInnerSize.height, height)));
        _scrollView->jumpToTop();
    }
    if (_toggleAll) {
        // Both toggles are set from the argument, not from the tap, so they also agree with the
        // list when a reply and not a toggle caused the refill.
        _toggleAll->setToggleState(!onlineOnly);
    }
    if (_toggleOnline) {
        _toggleOnline->setToggleState(onlineOnly);
    }
    setCount(shown);
}

ButtonSimple* MenuProfileList::createPlayerRow(const VariantMap& player) {
    auto* row = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplateName("#button_player"));
    if (!row) {
        return nullptr;
    }
    const int status = Helper::getMapInt(player, "Status");
    const int paid = Helper::getMapInt(player, "Paid");
    // `openProfile` takes the player from this tag; a row with tag 0 opens nothing.
    row->setTag(Helper::getMapInt(player, "ID"));
    if (auto* name = dynamic_cast<engine::Label*>(childNamed(row, "NAME"))) {
        name->setString(Helper::getMapString(player, "Name"));
        // Either value is enough for white. A negative status also gives a white name, but the
        // mark below needs a positive one.
        name->setTextColor(status != 0 || paid != 0 ? kWhite : kGrey);
    }
    showNode(childNamed(row, "ADMIN_MARK"), status > 0);
    const bool inFleet = Helper::getMapInt(player, "ClanID") != 0;
    showNode(childNamed(row, "FLEET"), inFleet);
    // Without a clan the whole FLEET node is hidden, so its parts can keep what the template
    // holds.
    if (inFleet) {
        MenuProfile::replaceContent(
            childNamed(row, "ROLEICON"),
            MenuMemberClanRole::create(static_cast<EClanRole>(Helper::getMapInt(player, "ClanRole")), kFleetIconSize));
        setLabel(childNamed(row, "FLEETNAME"), Helper::getMapString(player, "ClanName"));
        MenuProfile::replaceContent(childNamed(row, "FLEETICON"),
                                    MenuMemberClanIcon::create(Helper::getMapInt(player, "ClanIcon"), kFleetIconSize));
    }
    MenuProfile::replaceContent(childNamed(row, "ICONBACK"),
                                MenuMemberIcon::create(Helper::getMapInt(player, "Icon"), paid, kAvatarSize));
    const bool online = Helper::getMapBool(player, "Online");
    showNode(childNamed(row, "ONLINE"), online);
    showNode(childNamed(row, "OFFLINE"), !online);
    const int rating = Helper::getMapInt(player, "Rating");
    MenuProfile::replaceContent(
        childNamed(row, "ICON_RATING"),
        engine::Sprite::createWithSpriteFrameName(Zarezaduv::getInstance()->getRatingIconByRating(rating)));
    setLabel(childNamed(row, "NUMBER_RATING"), std::to_string(rating));
    setLabel(childNamed(row, "NUMBER_ROYAL"), std::to_string(Helper::getMapInt(player, "RatingRoyal")));
    row->addClickEventListener([this](engine::Ref* sender) { openProfile(sender); });
    return row;
}

void MenuProfileList::openProfile(engine::Ref* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    if (row && row->getTag() != 0) {
        openOnTopmost(MenuProfile::create(row->getTag()));
    }
}
