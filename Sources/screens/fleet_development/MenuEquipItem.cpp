/*
 * Shows one equipment item of the active ship, picked by line and level, with its figures set
 * against those of another item and a control at the bottom. Initialisation looks the item up
 * first and stores its type, TRVQ, prices, build time and frame name in fields, which the picture,
 * the rows, the bottom control and the tap handlers then read. The figures travel from item maps
 * through ParamRow records to row nodes, so choosing the parameters stays apart from their text
 * and colour. Taps send their command to GamePlayer, and a shortage of steel leads to a separate
 * popup on the topmost node.
 */
#include "screens/fleet_development/MenuEquipItem.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/ShipParameterTable.h"
#include "screens/harbour/MenuBuildingInfo.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceText.h"

#include <cstdio>
#include <new>

namespace {

constexpr const char* kBlickFrame = "menu_button_blick.png";
constexpr const char* kBoxFrame = "menu_rounded_box.png";
constexpr int kPopupZ = 15;
constexpr float kContentSpacing = 10.0f;
constexpr float kRowSpacing = 5.0f;
constexpr float kValueSpacing = 3.0f;
constexpr float kRowInset = 5.0f;
constexpr float kTimeBoxInset = 10.0f;
const engine::Size kContentBorder(80.0f, 40.0f);
const engine::Color3B kPictureBoxGrey(128, 128, 128);
const engine::Color4B kText(50, 50, 50, 255);
const engine::Color4B kBetter(0, 160, 34, 255);
const engine::Color4B kWorse(160, 34, 0, 255);
const engine::Color4B kBracket(166, 166, 166, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
// ReloadTime counts hundredths of a second.
constexpr float kReloadUnitsPerSecond = 100.0f;
// Turret types from 2 on have a picture of their own per barrel count.
constexpr int kFirstTurretPicture = 2;

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The pattern must take exactly one int. The longest result of the patterns used here, a signed
// ten-digit number with a percent sign, fits the buffer, and snprintf would cut anything longer.
std::string formatted(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

// With two decimals even the largest float needs 43 characters, so 64 are enough. The cast spells
// out the promotion that a variadic call makes anyway.
std::string formattedFloat(const char* pattern, float value) {
    char text[64];
    std::snprintf(text, sizeof(text), pattern, static_cast<double>(value));
    return text;
}

// The figures one parameter row compares.
struct ParamRow {
    // The kind picks the text form in both valueText and differenceText. Integer leaves their
    // switches by break and is handled by the last return, so a new kind without a case would
    // print as an integer.
    enum Kind { Integer, Float, Percent, YesNo };
    Kind kind;
    std::string nameKey;
    // One float serves all kinds: whole numbers, fractions, and 1 or 0 for yes and no. Whole
    // numbers are exact up to 16,777,216.
    float value;
    float compare;
    // Decides only the colour of the difference; its sign stays value minus compare.
    bool higherIsBetter;
};

// Reads the same column from both maps and fixes higherIsBetter to true. A column where less is
// better needs a builder of its own, as reloadRow has.
ParamRow intRow(const char* key, const VariantMap& item, const VariantMap& compare, const char* column) {
    return {ParamRow::Integer, key, static_cast<float>(Helper::getMapInt(item, column)),
            static_cast<float>(Helper::getMapInt(compare, column)), true};
}

ParamRow percentRow(const char* key, const VariantMap& item, const VariantMap& compare, const char* column) {
    ParamRow row = intRow(key, item, compare, column);
    row.kind = ParamRow::Percent;
    return row;
}

// Turning the flags into 1 and 0 makes the difference non-zero exactly when they differ, and makes
// having the feature count as better.
ParamRow yesNoRow(const char* key, bool item, bool compare) {
    return {ParamRow::YesNo, key, item ? 1.0f : 0.0f, compare ? 1.0f : 0.0f, true};
}

// A ReloadTime of 250 against 300 becomes 2.50 and 3.00. The row then reads 2.50 with -0.50 in
// brackets, in the better colour, because less is better here. The float divisor keeps the
// fraction.
ParamRow reloadRow(const VariantMap& item, const VariantMap& compare) {
    return {ParamRow::Float, "LS_PARAM_RELOAD_TIME", Helper::getMapInt(item, "ReloadTime") / kReloadUnitsPerSecond,
            Helper::getMapInt(compare, "ReloadTime") / kReloadUnitsPerSecond, false};
}

// The shell damage of all barrels of one gun per second, through the ship panel's rule
// (0 without a positive reload time).
int gunDps(const VariantMap& gun) {
    // The rule takes a ship's map, so the gun is wrapped as the primary weapon of a ship made up
    // for this call, with a count of one to keep the result to a single gun.
    return ShipParameterTable::dps(
        VariantMap{{ShipParameterTable::kPrimaryWeaponKey, Variant(gun)}, {"PRIMARY_WEAPON_COUNT", Variant(1)}});
}

// An inclusive range over the enum: a type later added between these two values would count as a
// plane, both for the rows and for the choice of the compared item in compareTRVQ.
bool isAircraft(int type) { return type >= EQUIPMENT_ITEM_AIRCRAFT && type <= EQUIPMENT_ITEM_AIRCRAFT_DIVE; }

// Also an inclusive range: whatever lies between the two values gets the rows of armourRows.
bool isArmour(int type) { return type >= EQUIPMENT_ITEM_ARMOR && type <= EQUIPMENT_ITEM_ARMOR_HULL; }

std::vector<ParamRow> gunRows(int type, const VariantMap& item, const VariantMap& compare) {
    // Hedgehog launchers share the gun rows and even the TurretType column; only the label of that
    // figure differs.
    const char* barrels = type == EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG ? "LS_PARAM_BUNDLE" : "LS_PARAM_BARRELS";
    const int dps = gunDps(item);
    return {intRow(barrels, item, compare, "TurretType"),
            intRow("LS_PARAM_RANGE", item, compare, "GameMaxDist"),
            intRow("LS_PARAM_DAMAGE", item, compare, "HEDamage"),
            reloadRow(item, compare),
            {ParamRow::Integer, "LS_GUN_DPS", static_cast<float>(dps), static_cast<float>(gunDps(compare)), true},
            yesNoRow("LS_GUN_AAW_MODE", Helper::getMapInt(item, "AAW") != 0, Helper::getMapInt(compare, "AAW") != 0)};
}

// Every plane has the first three rows. The Attack column is labelled as attack for fighters and
// as defence for the other planes.
std::vector<ParamRow> aircraftRows(int type, const VariantMap& item, const VariantMap& compare) {
    std::vector<ParamRow> rows{
        intRow("LS_PARAM_AIR_DP", item, compare, "DP"), intRow("LS_PARAM_AIR_FUEL", item, compare, "Fuel"),
        intRow(type == EQUIPMENT_ITEM_AIRCRAFT_FIGHTER ? "LS_PARAM_AIR_ATTACK" : "LS_PARAM_AIR_DEFENCE", item, compare,
               "Attack")};
    // Only dive and torpedo planes get a fourth row, and each reads its damage from a different
    // column.
    if (type == EQUIPMENT_ITEM_AIRCRAFT_DIVE) {
        rows.push_back(intRow("LS_PARAM_AIR_BOMB_DAMAGE", item, compare, "HEDamage"));
    } else if (type == EQUIPMENT_ITEM_AIRCRAFT_TORPEDO) {
        rows.push_back(intRow("LS_PARAM_AIR_TORPEDO_DAMAGE", item, compare, "TorpedoHEDamage"));
    }
    return rows;
}

std::vector<ParamRow> armourRows(const VariantMap& item, const VariantMap& compare) {
    // Type works as a rising scale: 0 is neither, 1 is belt, 2 and above is belt and deck. Type 2
    // against 1 gives the same belt row, while the deck row shows enabled with the other item's
    // disabled in brackets.
    const int itemKind = Helper::getMapInt(item, "Type");
    const int compareKind = Helper::getMapInt(compare, "Type");
    ParamRow speed = percentRow("LS_PARAM_SPEED_PERCENT", item, compare, "SpeedPercent");
    // The column holds 100 for unchanged speed, and the row shows the change: 95 reads as -5%.
    // Both sides are shifted alike, so the difference stays true: 95 against 90 gives +5%.
    speed.value -= 100.0f;
    speed.compare -= 100.0f;
    return {yesNoRow("LS_PARAM_BELT", itemKind > 0, compareKind > 0),
            yesNoRow("LS_PARAM_DECK", itemKind > 1, compareKind > 1),
            percentRow("LS_PARAM_BULGE", item, compare, "Bulge"), intRow("LS_PARAM_HULL", item, compare, "Hull"),
            speed};
}

// Picks the columns by type. Both maps must belong to items of the same kind, since each row reads
// one column from the two of them. Types without a case of their own are tried against the
// aircraft and armour ranges afterwards.
std::vector<ParamRow> parameterRows(int type, const VariantMap& item, const VariantMap& compare) {
    switch (type) {
    case EQUIPMENT_ITEM_FCS:
        return {intRow("LS_SIGHT_RANGE", item, compare, "ViewDistance"),
                intRow("LS_RADAR_RANGE", item, compare, "RadarRange"),
                intRow("LS_SONAR_RANGE", item, compare, "SonarRange"),
                percentRow("LS_FCS_CRITICAL_BONUS", item, compare, "CriticalBonus")};
    case EQUIPMENT_ITEM_ENGINE:
        return {intRow("LS_PARAM_MAX_SPEED", item, compare, "ShipMaxSpeed"),
                intRow("LS_PARAM_OVERHEAT_SPEED", item, compare, "ShipOverSpeed"),
                intRow("LS_PARAM_OVERHEAT_TIME", item, compare, "ShipOverSpeedTime")};
    case EQUIPMENT_ITEM_MAIN_GUN:
    case EQUIPMENT_ITEM_AUTO_GUN:
    case EQUIPMENT_ITEM_LAUNCHER_HEDGEHOG:
        return gunRows(type, item, compare);
    // Column names are map keys and must match the item data letter for letter,
    // Crusing_Range_SpeedLo included.
    case EQUIPMENT_ITEM_LAUNCHER_TORPEDO:
        return {intRow("LS_PARAM_TUBES", item, compare, "Bundle"), intRow("LS_PARAM_DAMAGE", item, compare, "HEDamage"),
                reloadRow(item, compare), intRow("LS_PARAM_RANGE", item, compare, "Crusing_Range_SpeedLo")};
    case EQUIPMENT_ITEM_OXYGEN:
        return {intRow("LS_PARAM_DIVE_TIME", item, compare, "DiveTime")};
    case EQUIPMENT_ITEM_FLIGHTDECK:
        return {intRow("LS_SCOUTS", item, compare, "Scout"), intRow("LS_FIGHTERS", item, compare, "Fighter"),
                intRow("LS_TORPEDO_BOMBERS", item, compare, "Torpedo"),
                intRow("LS_DIVE_BOMBERS", item, compare, "Dive"), intRow("LS_SQUADRONS", item, compare, "Squadron")};
    case EQUIPMENT_ITEM_RESTORE:
        return {intRow("LS_RESTORE_SPEED", item, compare, "Speed"), intRow("LS_RESTORE_RANGE", item, compare, "Range"),
                intRow("LS_RESTORE_DELAY", item, compare, "Delay"),
                intRow("LS_RESTORE_SUPPLY", item, compare, "Supply")};
    default:
        break;
    }
    if (isAircraft(type)) {
        return aircraftRows(type, item, compare);
    }
    if (isArmour(type)) {
        return armourRows(item, compare);
    }
    // A type that no rule covers yields no rows; the dialog still opens with its picture and
    // bottom control.
    return {};
}

std::string enabledText(float value) { return localised(value != 0.0f ? "LS_ENABLED" : "LS_DISABLED"); }

std::string valueText(const ParamRow& row) {
    switch (row.kind) {
    case ParamRow::Float:
        return formattedFloat("%.2f", row.value);
    case ParamRow::Percent:
        return formatted("%d%%", static_cast<int>(row.value));
    case ParamRow::YesNo:
        return enabledText(row.value);
    case ParamRow::Integer:
        break;
    }
    return Helper::IntToThousandString(static_cast<int>(row.value));
}

// Empty when the two are the same.
std::string differenceText(const ParamRow& row) {
    // Both sides come from the same arithmetic, so equal source figures give exactly zero and the
    // tests against 0.0f hold without a tolerance.
    const float difference = row.value - row.compare;
    switch (row.kind) {
    case ParamRow::Float:
        return difference != 0.0f ? formattedFloat("%+.2f", difference) : "";
    case ParamRow::Percent:
        return difference != 0.0f ? formatted("%+d%%", static_cast<int>(difference)) : "";
    case ParamRow::YesNo:
        // Yes and no have no signed difference, so the compared item's state is shown instead: an
        // enabled item against a disabled one puts the disabled text in brackets.
        return difference != 0.0f ? enabledText(row.compare) : "";
    case ParamRow::Integer:
        break;
    }
    return difference != 0.0f ? formatted("%+d", static_cast<int>(difference)) : "";
}

engine::Label* createRowText(const std::string& text, const engine::Color4B& colour) {
    return MenuLabelStyle::createLabel(text, {20.0f, colour, false, engine::Size(), kBlack, "Roboto-Bold"});
}

// The name stands at the left edge, the figures at the right. A value of 30 against 25 reads 30
// (+5); when both are equal the brackets are left out altogether.
engine::Node* createRowNode(const ParamRow& row) {
    // With zero alpha the layer draws nothing visible; it gives the row its fixed size, from which
    // the positions of name and figures are worked out.
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    layer->setContentSize(engine::Size(MenuEquipItem::kRowWidth, MenuEquipItem::kRowHeight));
    const float middle = MenuEquipItem::kRowHeight * 0.5f;
    engine::Label* name = createRowText(localised(row.nameKey), kText);
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    name->setPosition(kRowInset, middle);
    layer->addChild(name);

    MenuLayoutBox* numbers = MenuLayoutBoxHorizontal::create(kValueSpacing);
    numbers->addChild(createRowText(valueText(row), kText));
    const std::string difference = differenceText(row);
    if (!difference.empty()) {
        // Reached only when the two figures differ, so the strict comparisons cannot meet a tie
        // and whatever is not better is worse.
        const bool better = row.higherIsBetter ? row.value > row.compare : row.value < row.compare;
        numbers->addChild(createRowText("(", kBracket));
        numbers->addChild(createRowText(difference, better ? kBetter : kWorse));
        numbers->addChild(createRowText(")", kBracket));
    }
    // Anchored by its right edge, so longer figures grow to the left and the column stays aligned.
    numbers->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    numbers->setPosition(MenuEquipItem::kRowWidth - kRowInset, middle);
    layer->addChild(numbers);
    return layer;
}

} // namespace

// Returns null when the item does not exist or the dialog cannot be initialised. A failed object
// is deleted before it has entered the autorelease pool, so the pool never releases it a second
// time.
MenuEquipItem* MenuEquipItem::createWith(int line, int level, int lineLevel, int currentLevel, int freeSlots) {
    auto* item = new (std::nothrow) MenuEquipItem();
    if (item && item->initWith(line, level, lineLevel, currentLevel, freeSlots)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuEquipItem::~MenuEquipItem() = default;

std::string MenuEquipItem::getDescription() const { return "MenuEquipItem"; }

// Depends on its arguments alone: level is the item shown, lineLevel how far the line is built,
// currentLevel what is mounted. With lineLevel 2 and currentLevel 1, level 3 asks for the earlier
// levels, level 2 can be set, and levels 1 and 4 only get OK, given free slots and no running
// upgrade.
MenuEquipItem::BottomControl MenuEquipItem::chooseBottomControl(int level, int lineLevel, int currentLevel,
                                                                int freeSlots, bool upgrading) {
    // The next level to build. The order of the tests decides which obstacle is named when several
    // apply: a running upgrade first, then slots, then levels not mounted.
    if (level == lineLevel + 1) {
        if (upgrading) {
            return BottomControl::AnotherUpgrading;
        }
        if (freeSlots <= 0) {
            return BottomControl::InsufficientSlots;
        }
        // A line is upgraded only while every level it has is mounted.
        return currentLevel >= lineLevel ? BottomControl::Upgrade : BottomControl::RequiredOnPrevLevels;
    }
    // Nothing can be done here: the item lies beyond the next level to build, or is mounted
    // already. Tested before the running upgrade, so such items get OK even while the ship is
    // upgrading.
    if (lineLevel < level || currentLevel >= level) {
        return BottomControl::Ok;
    }
    if (upgrading) {
        return BottomControl::AnotherUpgrading;
    }
    // createBottom shows the result of the same slotsToSet call as the price, so the test and the
    // figure on the button agree.
    return freeSlots >= slotsToSet(level, currentLevel) ? BottomControl::Set : BottomControl::InsufficientSlots;
}

// The item is looked up before the dialog starts sliding in: a dialog given up after
// that would leave its slide-in running.
bool MenuEquipItem::initWith(int line, int level, int lineLevel, int currentLevel, int freeSlots) {
    // Line, level and ship must be set before readItem, which looks the item up by them.
    _line = line;
    _level = level;
    _shipID = GamePlayer::getInstance()->getActiveShipID();
    readItem();
    if (_item.empty()) {
        KVLog("MenuEquipItem::initWith() -> no item [line %d level %d]", line, level);
        return false;
    }
    if (!MenuSimple::init(engine::Size(kPanelWidth, kPanelHeight))) {
        return false;
    }
    KVLog("MenuEquipItem init");
    // createPicture finds its frames by name in the shared cache, so the atlas has to be loaded
    // before it runs.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    setBlick(kBlickFrame);
    createHeaderWithText(_headerText);

    MenuLayoutBoxHorizontal* content = MenuLayoutBoxHorizontal::create(kContentSpacing);
    content->addChild(createPicture(lineLevel));
    MenuLayoutBoxVertical* rows = MenuLayoutBoxVertical::create(kRowSpacing);
    fillItemParameters(rows, currentLevel);
    content->addChild(rows);
    addContentWithBorder(content, kContentBorder);
    createBottom(lineLevel, currentLevel, freeSlots);
    return true;
}

void MenuEquipItem::readItem() {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int shipType = GamePlayer::getInstance()->getShipType(_shipID);
    // Ship data and lines are kept in fields because compareTRVQ needs them later, for the ship's
    // default item and for the mounted level of this line.
    _shipData = data->getShipData(shipType);
    _lines = data->getEquipmentItemLines(shipType);
    _item = Zarezaduv::getEquipmentItemFromLines(_lines, _line, _level);
    // The remaining fields keep their former values; initWith gives up on an empty item before
    // anything reads them.
    if (_item.empty()) {
        return;
    }
    _itemType = Helper::getMapInt(_item, "ItemType");
    _itemTRVQ = Helper::getMapInt(_item, "TRVQ");
    _steelPrice = Helper::getMapInt(_item, "Steel");
    _goldPrice = Helper::getMapInt(_item, "Gold");
    _buildTime = Helper::getMapInt(_item, "BuildTime");
    _headerText = Zarezaduv::getEquipmentItemTypeName(_itemType);
    const std::string suffix = Zarezaduv::getEquipmentItemTypeIconSuffix(_itemType);
    // Only main and auto guns look up a barrel count. Other types stay at 0 and so take the plain
    // picture.
    const int turrets = _itemType == EQUIPMENT_ITEM_MAIN_GUN || _itemType == EQUIPMENT_ITEM_AUTO_GUN
                            ? Helper::getMapInt(data->getEquipmentItemData(_itemTRVQ, _itemType), "TurretType")
                            : 0;
    // A TurretType of 3 puts a 3 between the suffix and .png; a TurretType of 1 leaves the number
    // out.
    _frameName = turrets >= kFirstTurretPicture ? "menu_eq_popup_img_" + suffix + std::to_string(turrets) + ".png"
                                                : "menu_eq_popup_img_" + suffix + ".png";
}

void MenuEquipItem::updateInfo() {}

engine::Node* MenuEquipItem::createPicture(int lineLevel) {
    const engine::Size size(kPictureBoxSize, kPictureBoxSize);
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(size);
    // Without the box frame the picture simply stands on no background. The z order of -1 keeps
    // the box behind the picture and the time.
    if (engine::ui::Scale9Sprite* box = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBoxFrame)) {
        box->setColor(kPictureBoxGrey);
        box->setPreferredSize(size);
        box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        box->setPosition(size.width * 0.5f, size.height * 0.5f);
        holder->addChild(box, -1);
    }
    // A missing picture is logged and leaves the box empty instead of failing the whole dialog.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(_frameName) != nullptr) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(_frameName);
        picture->setPosition(size.width * 0.5f, size.height * 0.5f);
        holder->addChild(picture);
    } else {
        KVLog("ERROR! Not found image %s", _frameName.c_str());
    }
    // The install time matters only while the line has not reached this level; items already built
    // show none. It sits in the lower right corner, above the picture.
    if (lineLevel < _level) {
        engine::Node* time = createInstallTime();
        time->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        time->setPosition(size.width - kTimeBoxInset, kTimeBoxInset);
        holder->addChild(time, 1);
    }
    return holder;
}

// The same box as a building's upgrade time.
engine::Node* MenuEquipItem::createInstallTime() { return MenuBuildingInfo::createBuildTime(_buildTime); }

void MenuEquipItem::createBottom(int lineLevel, int currentLevel, int freeSlots) {
    // The state of the ship is read at this point, and the control is chosen from it once for this
    // build of the dialog.
    const bool upgrading = GamePlayer::getInstance()->isShipUpgrading(_shipID);
    _bottomControl = chooseBottomControl(_level, lineLevel, currentLevel, freeSlots, upgrading);
    switch (_bottomControl) {
    case BottomControl::AnotherUpgrading:
        createBottomWithTextRed("LS_ANOTHER_EQUIPMENT_UPGRADING");
        break;
    case BottomControl::InsufficientSlots:
        createBottomWithTextRed("LS_EQUIPMENT_INSUFFICIENT_SLOTS");
        break;
    case BottomControl::RequiredOnPrevLevels:
        createBottomWithTextRed("LS_EQUIPMENT_REQUIRED_ON_PREV_LEVELS");
        break;
    case BottomControl::Upgrade:
        // The callback holds a bare this, so it may run only while the dialog lives; the steel
        // offer in showMissingSteel captures just the price instead.
        createBottomWithPrice(
            "LS_UPGRADE", RESOURCE_STEEL, _steelPrice, [this](engine::Node*) { btnBuyTapped(); }, true);
        break;
    case BottomControl::Set:
        createBottomWithPrice(
            "LS_EQUIPMENT_SET", RESOURCE_EQUIP_SLOT, slotsToSet(_level, currentLevel),
            [this](engine::Node*) { btnSetTapped(); }, true);
        break;
    case BottomControl::Ok:
        createBottomWithButton(
            "LS_BUTTON_OK", [](engine::Node*) {}, true);
        break;
    }
}

// Gives the TRVQ of the item to measure against: the mounted one of this line, or the ship's
// default when currentLevel is 0 and nothing of the line is mounted.
int MenuEquipItem::compareTRVQ(int currentLevel) const {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Aircraft are always set against the ship's own planes of the kind.
    if (currentLevel < 1 || isAircraft(_itemType)) {
        return data->getDefaultEquipmentItemTRVQ(_shipData, _itemType);
    }
    return Helper::getMapInt(Zarezaduv::getEquipmentItemFromLines(_lines, _line, currentLevel), "TRVQ");
}

void MenuEquipItem::fillItemParameters(MenuLayoutBox* box, int currentLevel) {
    int compared = compareTRVQ(currentLevel);
    // Items of different kinds have no figures in common.
    if (Zarezaduv::getEquipmentItemTypeCommonFromTRVQ(compared) !=
        Zarezaduv::getEquipmentItemTypeCommonFromTRVQ(_itemTRVQ)) {
        // Comparing the item with itself makes every difference zero, so the rows show bare values
        // without brackets.
        compared = _itemTRVQ;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap item = data->getEquipmentItemData(_itemTRVQ, _itemType);
    const VariantMap compare = data->getEquipmentItemData(compared, _itemType);
    // Clearing both the box and the list lets the rows be filled again without doubling them.
    box->removeAllChildren();
    _rows.clear();
    for (const ParamRow& row : parameterRows(_itemType, item, compare)) {
        _rows.push_back(createRowNode(row));
    }
    // The box receives the rows last first, while _rows keeps the order given by parameterRows.
    for (auto it = _rows.rbegin(); it != _rows.rend(); ++it) {
        box->addChild(*it);
    }
}

void MenuEquipItem::btnBuyTapped() {
    GamePlayer* player = GamePlayer::getInstance();
    bool sent = false;
    if (_steelPrice > 0) {
        const int steel = player->getSteel();
        // With a price of 500 and 300 in stock no upgrade is sent; the player gets the steel popup
        // instead.
        if (steel < _steelPrice) {
            showMissingSteel(_steelPrice, steel);
            return;
        }
        player->upgradeShip(_shipID, _line);
        sent = true;
    }
    // An item priced in both steel and gold is still one upgrade: one command.
    if (!sent && _goldPrice > 0 && player->getGold() >= _goldPrice) {
        player->upgradeShip(_shipID, _line);
    }
    close();
}

void MenuEquipItem::showMissingSteel(int price, int steel) {
    GamePlayer* player = GamePlayer::getInstance();
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (top == nullptr) {
        KVLog("MenuEquipItem::showMissingSteel() -> no topmost node [%d]", price);
        return;
    }
    // Bought steel could not help when the price exceeds what the depot holds. With a capacity of
    // 1000, a price of 1200 leads to the depot hint, while a price of 800 with 300 in stock leads
    // to an offer for the missing 500.
    if (price > player->getSteelDepotCapacity(player->getSlot())) {
        if (MenuMessage* message = MenuMessage::create("LS_NOT_ENOUGH_STEEL", "LS_UPGRADE_STEEL_DEPOT", "LS_OK", {})) {
            top->addChild(message, kPopupZ);
        }
        return;
    }
    // The offer outlives this dialog, which is already sliding out: it keeps the price.
    MenuPriceText* offer = MenuPriceText::create("LS_NOT_ENOUGH_STEEL", "LS_BUY_THE_MISSING_STEEL", "", RESOURCE_GOLD,
                                                 Zarezaduv::getInstance()->steelToGold(price - steel),
                                                 [price](engine::Node*) { buyMissingSteel(price); });
    if (offer != nullptr) {
        top->addChild(offer, kPopupZ);
    }
}

void MenuEquipItem::buyMissingSteelRequest() { buyMissingSteel(_steelPrice); }

// The shortage is worked out afresh, as the stock may change while the offer is open: for a price
// of 800, a stock grown from 300 to 450 means buying 350, and a full stock buys nothing. Only
// steel is bought here; the upgrade has to be tapped again.
void MenuEquipItem::buyMissingSteel(int price) {
    GamePlayer* player = GamePlayer::getInstance();
    const int missing = price - player->getSteel();
    if (missing >= 1) {
        player->buySteel(Zarezaduv::getInstance()->steelToGold(missing));
    }
}

// Relies on chooseBottomControl, which offers this control only when the slots suffice and no
// upgrade is running.
void MenuEquipItem::btnSetTapped() { GamePlayer::getInstance()->setShipCurrentUpgrade(_shipID, _line, _level); }
