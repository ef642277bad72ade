/*
 * Stacks the fleet's emblem and name, a delimiter line and a row of avatar and text into one
 * vertical box, then hands that box to the base banner. The green tint goes on last, once the base
 * has accepted the content.
 */
#include "community/MenuInviteTopGameEventJoinedToFleet.h"

#include "engine/Label.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <algorithm>

namespace {

const engine::Color3B kTint(220, 255, 220);
constexpr float kColumnSpacing = 4.0f;
constexpr float kRowSpacing = 6.0f;
constexpr float kTextWrap = 320.0f;

} // namespace

bool MenuInviteTopGameEventJoinedToFleet::init(const std::string& clanName, int clanIcon) {
    _clanName = clanName;
    _clanIcon = clanIcon;
    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(kColumnSpacing);
    engine::Node* fleet = createFleetIconAndName(clanIcon, clanName);
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kRowSpacing);
    row->setCascadeOpacityEnabled(true);
    if (engine::Node* avatar = createFollowingAvatar()) {
        row->addChild(avatar);
    }
    row->addChild(createTextInBox("LS_NOTIFY_JOINED_TO_FLEET", kTextSize, engine::Size(kTextWrap, 0.0f)));
    content->addChild(fleet);
    // Takes the wider of the two blocks, so the row must be filled before it is measured: a fleet
    // block of 250 and a row of 380 give a line of 380.
    content->addChild(
        createDelimiterLineHorizontalBlack(std::max(fleet->getContentSize().width, row->getContentSize().width)));
    content->addChild(row);
    if (!initWithContent(content)) {
        return false;
    }
    getBackgroundNode()->setColor(kTint);
    return true;
}
