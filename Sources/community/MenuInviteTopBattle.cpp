/*
 * Builds the invitation as one column: a title, a dividing line, and a row with the inviter's card
 * beside the countdown and the battle's name. init() assembles that tree and hands it to
 * showContent() with the lifetime, and the type it stores is what onConfirmTouch() later joins
 * with. initKind() runs the same steps and then recolours the name, so a kind supplies just its
 * type, background, colour and inviter. An empty inviter map gives a banner without the card.
 */
#include "community/MenuInviteTopBattle.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMemberIcon.h"

#include <algorithm>
#include <cstdio>

namespace {

const engine::Size kMinSize(300.0f, 50.0f);
constexpr float kColumnSpacing = 2.0f;
constexpr float kRowSpacing = 20.0f;
constexpr float kSlotRowSpacing = 10.0f;
constexpr float kAvatarSize = 70.0f;
const engine::Size kNamePanelSize(240.0f, 40.0f);
constexpr uint8_t kNamePanelOpacity = 120;
// Added once to the card's whole size, so the centred column gets half on each side: 10 left and
// right, 5 above and below.
const engine::Size kSlotMargin(20.0f, 10.0f);
// Fractions of the flag's size: on a flag of 100 by 60 the level label's corner lands at (90, 3).
const engine::Vec2 kLevelCorner(0.9f, 0.05f);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBattleNameColour(253, 245, 193, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

MenuLabelStyle::Style textStyle(const char* font, float size, const engine::Color4B& colour, bool outline,
                                const engine::Size& shadow, const engine::Color4B& shadowColour) {
    MenuLabelStyle::Style style;
    style.font = font;
    style.size = size;
    style.colour = colour;
    style.outline = outline;
    style.shadow = shadow;
    style.shadowColour = shadowColour;
    return style;
}

} // namespace

// Types 3 and 4 and those outside 0 to 9 take the default. The result is a key and not display
// text, so init() passes it through localized().
std::string MenuInviteTopBattle::getBattleName(int type) {
    switch (type) {
    case 0:
        return "LS_MENU_MODE_ONLINE_BEGINNER";
    case 1:
        return "LS_MENU_MODE_GREAT_BATTLE";
    case 2:
        return "LS_MENU_MODE_ONLINE_COOP";
    case 5:
        return "LS_MENU_MODE_ONLINE_RAID";
    case 6:
        return "LS_MENU_MODE_ONLINE_FLEET_RAID";
    case 7:
        return "LS_MENU_MODE_ONLINE_EXPERT_RAID";
    case 8:
        return "LS_MENU_MODE_ONLINE_OFFENSE_DEFENSE";
    case 9:
        return "LS_MENU_MODE_ONLINE_ROYAL";
    default:
        return "UNKNOWN";
    }
}

std::string MenuInviteTopBattle::countdownText(int seconds) {
    // snprintf writes at most 255 bytes and the terminator here; a longer translation is cut.
    char text[256];
    std::snprintf(text, sizeof(text), "%s (%d %s)", localized("LS_ONLINE_INVITE_JOIN").c_str(), seconds,
                  localized("LS_TIME_SHORT_SECONDS").c_str());
    return text;
}

bool MenuInviteTopBattle::init(int type, const VariantMap& inviter, const std::string& background) {
    // The base goes first: when it fails nothing is stored or built here, and _battleName stays
    // null.
    if (!MenuInviteTop::init(background, kMinSize)) {
        return false;
    }
    _battleType = type;
    _inviter = inviter;
    _backgroundName = background;

    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(kColumnSpacing);
    content->setReverseSortMode(true);
    content->setCascadeOpacityEnabled(true);
    engine::Label* title =
        MenuLabelStyle::createLabel(localized("LS_ONLINE_INVITE_TO_PLAY"),
                                    textStyle("Roboto-Regular", 24.0f, kWhite, true, engine::Size(), kBlack));

    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kRowSpacing);
    row->setCascadeOpacityEnabled(true);
    // Null for an empty map; the row then holds the texts alone and getInviterSlot() returns null.
    _inviterSlot = createInviterSlot(inviter);
    if (_inviterSlot) {
        row->addChild(_inviterSlot);
    }
    MenuLayoutBoxVertical* texts = MenuLayoutBoxVertical::create(0.0f);
    texts->setCascadeOpacityEnabled(true);
    char start[256];
    // 12.0 becomes 12; the cast would drop any fraction of a second.
    const int seconds = static_cast<int>(kLifetime);
    std::snprintf(start, sizeof(start), "%s (%d) %s", localized("LS_ONLINE_INVITE_JOIN").c_str(), seconds,
                  localized("LS_TIME_SHORT_SECONDS").c_str());
    engine::Label* countdown = MenuLabelStyle::createLabel(
        start, textStyle("Roboto-Regular", 20.0f, kBlack, false, engine::Size(1.0f, -1.0f), kWhite));
    // The label was just written with 12, so 12 goes along with it; later texts are made by
    // countdownSeconds() and formatCountdown().
    setCountdown(countdown, seconds);
    // Kept as a member because initKind() recolours it once this method has returned.
    _battleName = MenuLabelStyle::createLabel(
        localized(getBattleName(type)),
        textStyle("Roboto-Bold", 32.0f, kBattleNameColour, false, engine::Size(2.0f, -2.0f), kBlack));
    texts->addChild(countdown);
    texts->addChild(_battleName);
    row->addChild(texts);

    content->addChild(title);
    // Measured after the row has its children, as the line has to span the wider part: a title of
    // 280 over a row of 410 gives a line of 410.
    content->addChild(
        createDelimiterLineHorizontalBlack(std::max(title->getContentSize().width, row->getContentSize().width)));
    content->addChild(row);
    showContent(content, kLifetime);
    return true;
}

bool MenuInviteTopBattle::initKind(int type, const VariantMap& inviter, const std::string& background,
                                   const engine::Color4B& nameColour) {
    // The qualified call skips virtual dispatch, so exactly the steps above run. The colour has to
    // wait for its success, because the name label doesn't exist before that.
    if (!MenuInviteTopBattle::init(type, inviter, background)) {
        return false;
    }
    _battleName->setTextColor(nameColour);
    return true;
}

// For a kind, the stored type is its own kBattleType, passed down through initKind().
void MenuInviteTopBattle::onConfirmTouch() { GameLogic::getInstance()->joinToBattleFromInvite(_battleType); }

// Stacks the avatar and flag row with the name panel, measures that column, then centres it on a
// background of its size plus the margin. The royal kind passes an empty map and relies on the
// null to show no card.
engine::Node* MenuInviteTopBattle::createInviterSlot(const VariantMap& inviter) {
    if (inviter.empty()) {
        return nullptr;
    }
    MenuLayoutBoxVertical* column = MenuLayoutBoxVertical::create(kColumnSpacing);
    column->setReverseSortMode(true);
    column->setCascadeOpacityEnabled(true);

    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kSlotRowSpacing);
    row->setCascadeOpacityEnabled(true);
    // Avatar and flag are both optional: one that can't be made is left out and the card is still
    // built.
    if (MenuMemberIcon* avatar = MenuMemberIcon::create(Helper::getMapInt(inviter, "Icon"),
                                                        Helper::getMapInt(inviter, "Paid"), kAvatarSize)) {
        row->addChild(avatar);
    }
    if (engine::Node* flag = createFlag(inviter)) {
        row->addChild(flag);
    }

    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, kNamePanelOpacity),
                                                           kNamePanelSize.width, kNamePanelSize.height);
    // Lets the layer be placed by its anchor point, set next to the bottom left corner.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    panel->setCascadeOpacityEnabled(true);
    engine::Label* name =
        MenuLabelStyle::createLabel(Helper::getMapString(inviter, "Name", "unknown name"),
                                    textStyle("Roboto-Bold", 22.0f, kWhite, false, engine::Size(), kBlack));
    // Centre on centre: the panel of 240 by 40 puts the name at (120, 20).
    name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    name->setPosition(kNamePanelSize.width * 0.5f, kNamePanelSize.height * 0.5f);
    panel->addChild(name);

    column->addChild(row);
    column->addChild(panel);

    // Read after the row and the panel are in the column. A column of 240 by 120 gives a card of
    // 260 by 130, with the column centred at (130, 65).
    const engine::Size size(column->getContentSize().width + kSlotMargin.width,
                            column->getContentSize().height + kSlotMargin.height);
    engine::ui::Scale9Sprite* sprite = engine::ui::Scale9Sprite::createWithSpriteFrameName(kSlotBackground);
    // When the background sprite can't be made a plain node takes its place, so the card keeps its
    // size and contents. The cast gives both branches one type.
    engine::Node* slot = sprite ? static_cast<engine::Node*>(sprite) : engine::Node::create();
    slot->setCascadeOpacityEnabled(true);
    slot->setContentSize(size);
    column->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    column->setPosition(size.width * 0.5f, size.height * 0.5f);
    slot->addChild(column);
    return slot;
}

// The flag of the inviter's nation slot; none for a slot outside the nation table.
engine::Node* MenuInviteTopBattle::createFlag(const VariantMap& inviter) {
    const int slot = Helper::getMapInt(inviter, "Slot");
    const std::string frame = Zarezaduv::getInstance()->getNationButtonFlagAtSlot(slot);
    // Without a nation the card loses the captain's level too, since the level is a child of the
    // flag.
    if (frame.empty()) {
        KVLog("MenuInviteTopBattle::createInviterSlot() -> no nation for slot [%d]", slot);
        return nullptr;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlas is loaded on demand, when the frame isn't in the shared cache yet; a banner that
    // finds it there skips the load.
    if (!frames->findSpriteFrame(frame)) {
        frames->addSpriteFramesWithFile(kFlagAtlas);
    }
    engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(frame);
    // The frame can still be absent after the load, so the sprite is checked before the level is
    // hung on it.
    if (!flag) {
        return nullptr;
    }
    flag->setCascadeOpacityEnabled(true);
    engine::Label* level =
        MenuLabelStyle::createLabel(std::to_string(Helper::getMapInt(inviter, "Level")),
                                    textStyle("Roboto-Bold", 18.0f, kWhite, true, engine::Size(2.0f, -2.0f), kBlack));
    // Anchored at its bottom right corner, so a longer number grows to the left from the same
    // point.
    level->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    level->setPosition(flag->getContentSize().width * kLevelCorner.x, flag->getContentSize().height * kLevelCorner.y);
    flag->addChild(level);
    return flag;
}
