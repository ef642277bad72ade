/*
 * Builds one card of the battle log from a server entry. init stores the ID and flags, makes the
 * tinted background and then lets the create methods hang their labels, slots and prices on it, so
 * the background must exist before any of them runs. Who won and whose attack it was decide the
 * colour, the ships listed, the signs of the resources and whether a revenge is offered. The card
 * is filled once and not refreshed; its one action is to start a battle from the stored ID.
 */
#include "screens/harbour/MenuBattleLogItem.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "server/GameServer.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutTableHorizontal.h"
#include "ui/MenuMemberIcon.h"
#include "ui/NumberPrice.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

namespace {

constexpr const char* kBubbleFrame = "menu_bubble_20.png";
const engine::Color3B kWonColour(219, 254, 227);
const engine::Color3B kLostColour(254, 198, 178);
const engine::Color3B kSlotColour(255, 248, 231);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kDarkRed(123, 20, 20, 255);
const engine::Color4B kGrey(88, 88, 88, 255);
const engine::Size kBigShadow(2.0f, -2.0f);
const engine::Size kSmallShadow(1.0f, -1.0f);
constexpr float kAvatarSize = 128.0f;
// Distance from the card's right edge to the middle of the result, the revenge button and the
// rating, which share one vertical line: 920 - 100 = 820.
constexpr float kRightCardInset = 100.0f;
constexpr float kResourceSpacing = 10.0f;
// Two slots of 260 with the spacing of 2 between them take 522, so a line starting at x 170 ends
// at 692, left of the column centred on 820.
constexpr int kShipsPerLine = 2;
constexpr float kShipSpacing = 2.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createLabel(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                           const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// White text with the black outline and drop shadow of the log's headings.
engine::Label* createHeading(const std::string& text, const char* font, float size, const engine::Size& shadow,
                             const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::Label* label = createLabel(text, font, size, kWhite, anchor, position);
    label->enableOutline(kBlack, 1);
    label->enableShadow(kBlack, shadow);
    return label;
}

} // namespace

// A half-built item never leaves here: it is deleted when init fails. A finished one is
// autoreleased, so the caller has to add or retain it before the pool is drained.
MenuBattleLogItem* MenuBattleLogItem::create(const VariantMap& entry, bool isAttack) {
    auto* item = new (std::nothrow) MenuBattleLogItem();
    if (item && item->init(entry, isAttack)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuBattleLogItem::init(const VariantMap& entry, bool attack) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    KVLog("MenuBattleLogItem init");
    // These three come before the sections below, because the choice of ships, createRightCard and
    // createResources read them. Unset, each entry would pass for a defence that was no revenge.
    battleID = Helper::getMapInt(entry, "ID");
    isAttack = attack;
    isRevenge = Helper::getMapBool(entry, "Revenge");
    // The player won when his side did: the attacker's in his attacks.
    const bool won = Helper::getMapBool(entry, "AttackerWon") == isAttack;

    setContentSize(engine::Size(itemWidth, kItemHeight));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // A missing bubble frame fails the whole item, as every section is added to this background.
    background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBubbleFrame);
    if (!background) {
        return false;
    }
    background->setPreferredSize(getContentSize());
    background->setPosition(itemWidth * 0.5f, kItemHeight * 0.5f);
    // AttackerWon true in an attack or false in a defence makes won true; the two mixed cases are
    // defeats. A missing key reads as false, so it shows an attack as lost and a defence as won.
    background->setColor(won ? kWonColour : kLostColour);
    addChild(background);

    createHeader(Helper::getMapMap(entry, "Enemy"), Helper::getMapInt(entry, "Time"));
    // The card lists the other side: the defender's ships in the player's attack, the attacker's
    // in a defence.
    createShips(Helper::getMapVector(entry, isAttack ? "DefenderShips" : "AttackerShips"));
    createRightCard(won);
    createResources(entry);
    createRating(won);
    return true;
}

std::string MenuBattleLogItem::getDescription() const { return "<MenuBattleLogItem>"; }

void MenuBattleLogItem::createHeader(const VariantMap& enemy, int time) {
    const engine::Vec2 namePosition(16.0f, 254.0f);
    background->addChild(createHeading(Helper::getMapString(enemy, "Name"), "Roboto-Bold", 30.0f, kBigShadow,
                                       engine::Vec2(0.0f, 0.5f), namePosition));
    const std::string level = Helper::getMapString(enemy, "Level") + " " + localized("LS_LEVEL");
    // The level is placed from the name, so changing namePosition moves both: (16, 254) puts the
    // level at (26, 212).
    background->addChild(createLabel(level, "Roboto-Bold", 18.0f, kDarkRed, engine::Vec2(0.0f, 0.5f),
                                     engine::Vec2(namePosition.x + 10.0f, namePosition.y - 42.0f)));
    if (MenuMemberIcon* avatar =
            MenuMemberIcon::create(Helper::getMapInt(enemy, "Icon"), Helper::getMapInt(enemy, "Paid"), kAvatarSize)) {
        avatar->setPosition(85.0f, 115.0f);
        background->addChild(avatar);
    }
    // A battle time ahead of the device's clock counts as just now.
    const int age = std::max(0, Helper::GetCurrentTime() - time);
    // A battle 90 seconds old gives an age of 90; one stamped 30 seconds ahead gives -30, which
    // the max raises to 0.
    background->addChild(createLabel(Helper::SecondsToTimeString(age), "Roboto-Regular", 20.0f, kGrey,
                                     engine::Vec2(0.5f, 0.5f), engine::Vec2(85.0f, 35.0f)));
}

void MenuBattleLogItem::createShips(const VariantVector& ships) {
    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::createWithCount(kShipsPerLine, kShipSpacing);
    table->setAnchorPoint(engine::Vec2());
    table->setPosition(170.0f, 4.0f);
    for (const Variant& ship : ships) {
        // An element of another type is passed over before asValueMap is called on it.
        if (ship.getType() != Variant::Type::MAP) {
            continue;
        }
        // A missing key reads as 0 and is skipped like a stored 0. Skipped entries leave no gap,
        // since the table receives only finished slots: types 5, 0, 7 become two neighbouring
        // slots.
        const int shipType = Helper::getMapInt(ship.asValueMap(), "shipType");
        if (shipType == 0) {
            continue;
        }
        if (engine::Node* slot = createSlotWithShip(shipType)) {
            table->addChild(slot);
        }
    }
    background->addChild(table);
}

engine::Node* MenuBattleLogItem::createSlotWithShip(int shipType) {
    const VariantMap data =
        Zarezaduv::getInstance()->getShipDataFields(shipType, {"FrameName", "Req_CapLevel", "Class"});
    // A ship this game data does not hold has nothing to show.
    if (data.empty()) {
        KVLog("MenuBattleLogItem::createSlotWithShip() -> unknown ship type [%d]", shipType);
        return nullptr;
    }
    engine::ui::Scale9Sprite* slot = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBubbleFrame);
    if (!slot) {
        return nullptr;
    }
    slot->setPreferredSize(engine::Size(kSlotWidth, kSlotHeight));
    slot->setColor(kSlotColour);
    // A row without a class reads as SHIP_CLASS_MAX, and that value goes on into both the icon's
    // abbreviation and the short class name.
    const int shipClass = Helper::getMapInt(data, "Class", SHIP_CLASS_MAX);
    const std::string frame =
        "ship_class_" + Helper::toLowerCaseString(Ship::classToAbbr(static_cast<EShipClass>(shipClass))) + ".png";
    // A class without an icon frame still gets its slot, with the two texts alone.
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame)) {
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        icon->setPosition(kSlotWidth * 0.5f, 4.0f);
        slot->addChild(icon);
    }
    char name[256];
    // snprintf keeps within the buffer and ends it with a null, so a text longer than 255 bytes is
    // cut.
    std::snprintf(name, sizeof(name), "%s (%s).", localized(Zarezaduv::getShipClassNameShort(shipClass)).c_str(),
                  localized(Helper::getMapString(data, "FrameName")).c_str());
    slot->addChild(
        createLabel(name, "Roboto-Regular", 18.0f, kDarkRed, engine::Vec2(0.0f, 0.5f), engine::Vec2(10.0f, 55.0f)));
    const std::string level = std::to_string(Helper::getMapInt(data, "Req_CapLevel")) + localized("LS_LEVEL_SHORT");
    slot->addChild(
        createLabel(level, "Roboto-Regular", 18.0f, kDarkRed, engine::Vec2(0.0f, 0.5f), engine::Vec2(10.0f, 35.0f)));
    return slot;
}

void MenuBattleLogItem::createRightCard(bool won) {
    background->addChild(createHeading(localized(won ? "LS_VICTORY" : "LS_DEFEAT"), "Roboto-Bold", 30.0f, kBigShadow,
                                       engine::Vec2(0.5f, 0.5f),
                                       engine::Vec2(itemWidth - kRightCardInset, kItemHeight - 30.0f)));
    // The player's own attack offers nothing to avenge, and a battle that was itself a revenge is
    // not answered by another. revengeButton then stays null.
    if (isAttack || isRevenge) {
        return;
    }
    revengeButton = ButtonPriceWhite::create("LS_REVENGE", RESOURCE_RANGE_POINTS, kRevengePrice);
    if (revengeButton) {
        revengeButton->setPosition(itemWidth - kRightCardInset, kItemHeight - 156.0f);
        // The listener keeps a plain pointer to this item. The button hangs below the item's own
        // background, and must not be moved to a parent that outlives the item.
        revengeButton->addClickEventListener([this](ButtonPrice*) { btnRevengeClick(); });
        background->addChild(revengeButton);
    }
}

void MenuBattleLogItem::createResources(const VariantMap& entry) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kResourceSpacing);
    row->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    row->setPosition(380.0f, 250.0f);
    // Both cards read the attacker's amounts, and the defender's loss is the same figure negated:
    // 500 steel taken shows as 500 in an attack and -500 in a defence.
    const int steel = Helper::getMapInt(entry, "AttackerSteel");
    const int fuel = Helper::getMapInt(entry, "AttackerFuel");
    // What the attacker took the defender lost; the attacker earns XP, the defender gold.
    const std::pair<ResourceType, int> figures[] = {
        {RESOURCE_STEEL, isAttack ? steel : -steel},
        {RESOURCE_FUEL, isAttack ? fuel : -fuel},
        isAttack ? std::make_pair(RESOURCE_XP, Helper::getMapInt(entry, "AttackerXP"))
                 : std::make_pair(RESOURCE_GOLD, Helper::getMapInt(entry, "DefenderGold"))};
    for (const auto& figure : figures) {
        if (NumberPrice* price = NumberPrice::create(figure.first, figure.second, kResourceSpacing)) {
            row->addChild(price);
        }
    }
    background->addChild(row);
}

void MenuBattleLogItem::createRating(bool won) {
    // The change is a constant, not a value of the entry: a victory reads 10 without a plus sign,
    // a defeat -10.
    const std::string text = localized("LS_HA_RATING") + " " + std::to_string(won ? kRatingChange : -kRatingChange);
    background->addChild(createHeading(text, "Roboto-Regular", 24.0f, kSmallShadow, engine::Vec2(0.5f, 0.5f),
                                       engine::Vec2(itemWidth - kRightCardInset, 42.0f)));
}

// Passes on the ID read in init. The card itself stays as it is, and the price on its button is
// not charged in this handler.
void MenuBattleLogItem::btnRevengeClick() { GameServer::getInstance()->startHarbourOnlineBattle(0, battleID); }
