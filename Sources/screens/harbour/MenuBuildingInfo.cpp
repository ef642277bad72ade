/*
 * Builds the information dialog of one building: its picture, the figures of the current level,
 * what the next level adds, and a bottom bar that offers an upgrade, an instant finish or a note
 * on what stands in the way. create picks the class; init stores the type, the built level and the
 * upgrade state, and the builders read these together with the data row of that level. The content
 * is worked out once, on opening. The handlers pass the player's choice to GamePlayer and then
 * close the dialog, the instant finish after a confirmation.
 */
#include "screens/harbour/MenuBuildingInfo.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuBuildingInfoCommandCenter.h"
#include "screens/harbour/MenuBuildingInfoDefence.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuPriceTextGold.h"

#include <array>
#include <cstdio>
#include <new>

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kFigureBlue(10, 10, 150, 255);
const engine::Color4B kAdditionGreen(10, 150, 10, 255);
const engine::Color3B kTimeBoxTint(178, 236, 255);
constexpr uint8_t kTimeBoxOpacity = 80;
const engine::Size kTextShadow(1.0f, -1.0f);
const engine::Size kContentBorder(60.0f, 20.0f);
// Added to the size of the texts as a whole, so half falls on each side: 30 left and right, 5
// above and below.
const engine::Size kTimeBoxMargin(60.0f, 10.0f);

// A figure of a level row, shown for the building types named (0 = none).
struct RowLine {
    const char* key;
    const char* column;
    // showsLine compares both places, so a type of value 0 would match every line whose second
    // place is empty.
    std::array<int, 2> types;
};

// In the order shown, in the current level's column and, as additions, in the next one's.
const RowLine kRowLines[] = {
    {"LS_OIL_PER_HOUR", "Produce", {BUILDING_OIL_PRODUCTION, 0}},
    {"LS_STEEL_PER_HOUR", "Produce", {BUILDING_STEEL_PRODUCTION, 0}},
    {"LS_STEEL_STORE_CAPACITY", "Store", {BUILDING_STEEL_PRODUCTION, BUILDING_STEEL_DEPOT}},
    {"LS_OIL_STORE_CAPACITY", "Store", {BUILDING_OIL_PRODUCTION, BUILDING_OIL_DEPOT}},
    {"LS_RANGE_POINTS_CAPACITY", "Store", {BUILDING_RANGE, 0}},
    {"LS_RANGE_POINTS_PER_HOUR", "Produce", {BUILDING_RANGE, 0}},
    {"LS_SHIPCARD_CAPACITY", "Special", {BUILDING_RESEARCH_CENTER, 0}},
};

// The share of a stock that raids cannot take, shown for any building that has one.
struct ProtectionLine {
    const char* key;
    const char* column;
};

const ProtectionLine kProtectionLines[] = {
    {"LS_STEEL_PROTECTION", "ProtectSteel"},
    {"LS_OIL_PROTECTION", "ProtectOil"},
};

// Steel production matches its hourly figure and the steel store, while a steel depot matches the
// store alone.
bool showsLine(const RowLine& line, EBuildingType type) { return line.types[0] == type || line.types[1] == type; }

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

std::string formatted(const char* format, int value) {
    // An int takes at most 11 characters with its sign, so 32 bytes leave room for what the
    // formats here add. A doubled percent sign prints one: 25 gives "25 %".
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

} // namespace

// Two types have a dialog class of their own, and this is where it is chosen, so open a building's
// dialog through here. The result is null when the player has no such building or the base dialog
// cannot be set up.
MenuBuildingInfo* MenuBuildingInfo::create(EBuildingType type) {
    MenuBuildingInfo* info = nullptr;
    if (type == BUILDING_DEFENCE_COMMAND) {
        info = new (std::nothrow) MenuBuildingInfoDefence();
    } else if (type == BUILDING_COMMAND_CENTER) {
        info = new (std::nothrow) MenuBuildingInfoCommandCenter();
    } else {
        info = new (std::nothrow) MenuBuildingInfo();
    }
    if (info && info->init(type)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

MenuBuildingInfo::~MenuBuildingInfo() = default;

std::string MenuBuildingInfo::getDescription() const { return "MenuBuildingInfo"; }

// The building is looked up before the dialog starts sliding in: a dialog given up
// after that would leave its slide-in running, to call back into a deleted dialog.
bool MenuBuildingInfo::init(EBuildingType type) {
    KVLog("MenuBuildingInfo init (type:%i)", static_cast<int>(type));
    GamePlayer* player = GamePlayer::getInstance();
    if (player->getBuilding(type) == nullptr) {
        KVLog("MenuBuildingInfo() -> building null (slot:%i)", player->getSlot());
        return false;
    }
    if (!MenuSimple::init(engine::Size(kPanelWidth, kPanelHeight))) {
        return false;
    }
    // currentRow depends on _type and _builtLevel, so both are set before the header, its first
    // user.
    _type = type;
    setBlick(kBlickFrame);
    _builtLevel = player->getBuildingBuiltLevel(type);
    _levelCount = Zarezaduv::getInstance()->getBuildingsDataCount(type);
    // False while this building's upgrade is running: that leaves out the build time and turns the
    // bottom bar into the offer to finish now.
    _built = player->isBuildingUpgradeBuilt(type);
    createHeaderWithText(Helper::getMapString(currentRow(), "Name"));
    // Loaded ahead of createBody, which looks up sprite frames by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBuildingAtlas);
    createBody();
    createBottomBar();
    return true;
}

// Looked up again on each call and returned by reference. The CostSteel and BuildTime of this row
// belong to the upgrade that leaves the built level, not to the one that reached it.
const VariantMap& MenuBuildingInfo::currentRow() const {
    return Zarezaduv::getInstance()->getBuildingData(_type, _builtLevel);
}

// From the bottom up: the picture and information row, a delimiter, the description.
void MenuBuildingInfo::createBody() {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kSpacing);
    row->setVAlign(MenuLayoutBox::VTop);
    row->addChild(createIconLayout());
    row->addChild(createInfoLayout());
    // Measured only once both columns are in the row, because the delimiter and the wrapped
    // description take their width from it.
    const float width = row->getContentSize().width;

    engine::Label* description =
        createText(localised(Helper::getMapString(currentRow(), "Desc")), "Roboto-Bold", kTextSize);
    description->setWidth(width);

    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(kSpacing);
    content->addChild(row);
    content->addChild(createDelimiterLineHorizontal(width));
    content->addChild(description);
    addContentWithBorder(content, kContentBorder);
}

// The first rule that holds decides. A building at its last level has nothing to
// offer: no upgrade can start, and none is running.
void MenuBuildingInfo::createBottomBar() {
    GamePlayer* player = GamePlayer::getInstance();
    if (_built && isLastLevel()) {
        return;
    }
    // The command centre caps the other buildings: one at level 4 has to wait while the centre is
    // at 4 and may go on when it reaches 5. The centre itself is exempt, since compared with its
    // own level it could never be upgraded.
    if (_built && _type != BUILDING_COMMAND_CENTER &&
        _builtLevel >= player->getBuildingBuiltLevel(BUILDING_COMMAND_CENTER)) {
        createBottomWithTextRed("LS_UPGRADE_COMMAND_CENTER");
    } else if (_built && player->isAnyBuildingUnderUpgrade()) {
        // The upgrade found here belongs to another building, as _built rules out one of this
        // building.
        createBottomWithTextRed("LS_ANOTHER_BUILDING_UPGRADING");
    } else if (_built) {
        createBottomWithPrice(
            "LS_UPGRADE", RESOURCE_STEEL, Helper::getMapInt(currentRow(), "CostSteel"),
            [this](engine::Node* sender) { btnUpgradeTouched(sender); }, false);
    } else {
        // The price comes from the time left at this moment and is kept by the button, where
        // btnUpgradeFinishTouched reads it back.
        const int gold = Zarezaduv::getInstance()->timeToGold(player->getBuildingTimeLeft(player->getSlot(), _type));
        createBottomWithPrice(
            "LS_FINISH_NOW", RESOURCE_GOLD, gold, [this](engine::Node* sender) { btnUpgradeFinishTouched(sender); },
            false);
    }
}

// ---- The picture column

engine::Node* MenuBuildingInfo::createIconLayout() {
    // This box stacks from the bottom up, so the time, added first, lies under the picture.
    MenuLayoutBoxVertical* column = MenuLayoutBoxVertical::create(kSpacing);
    if (_built) {
        column->addChild(createBuildTime(Helper::getMapInt(currentRow(), "BuildTime")));
    }
    if (engine::Sprite* picture =
            Zarezaduv::getInstance()->createBuildingIcon(currentRow(), GamePlayer::getInstance()->getNation())) {
        column->addChild(picture);
    }
    return column;
}

// The tinted box lies behind the texts, which keep their own colours.
engine::Node* MenuBuildingInfo::createBuildTime(int seconds) {
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(1.0f);
    box->addChild(MenuLabelStyle::createLabel(localised("LS_UPGRADE_TIME"),
                                              {12.0f, kBlack, false, engine::Size(), kBlack, "Roboto-Bold"}));
    box->addChild(MenuLabelStyle::createLabel(Helper::SecondsToTimeString(seconds),
                                              {24.0f, kWhite, true, engine::Size(), kBlack, "Roboto-Bold"}));
    // The size is taken after both texts are in the box. Texts measuring 100 by 40 give a holder
    // of 160 by 50.
    const engine::Size boxSize = box->getContentSize();
    const engine::Size size(boxSize.width + kTimeBoxMargin.width, boxSize.height + kTimeBoxMargin.height);

    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->setContentSize(size);
    if (engine::ui::Scale9Sprite* back = engine::ui::Scale9Sprite::createWithSpriteFrameName(kTimeBoxFrame)) {
        back->setColor(kTimeBoxTint);
        back->setOpacity(kTimeBoxOpacity);
        back->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        back->setPreferredSize(size);
        back->setPosition(size.width * 0.5f, size.height * 0.5f);
        // The negative order draws the box behind the texts. Tint and opacity are set on this
        // sprite and not on the holder, which would risk fading the texts with it.
        holder->addChild(back, -1);
    }
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setPosition(size.width * 0.5f, size.height * 0.5f);
    holder->addChild(box);
    return holder;
}

// ---- The information column

engine::Node* MenuBuildingInfo::createInfoLayout() {
    // The reverse box fills from the top down, so the current level stands above the next one.
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kSpacing);
    column->addChild(createCurrentLevelInfo());
    column->addChild(createDelimiterLineHorizontal(kColumnWidth));
    column->addChild(createNextLevelInfo());
    return column;
}

engine::Node* MenuBuildingInfo::createCurrentLevelInfo() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kSpacing);
    column->addChild(createText(localised("LS_LEVEL") + " " + std::to_string(_builtLevel), "Roboto-Bold", kTitleSize));
    GamePlayer* player = GamePlayer::getInstance();
    // What has been produced so far is part of the player's state and not of the data row, so it
    // is asked for separately, and only for these three types.
    if (_type == BUILDING_OIL_PRODUCTION) {
        column->addChild(createLine("LS_OIL_PRODUCED", player->getProducedOil()));
    } else if (_type == BUILDING_STEEL_PRODUCTION) {
        column->addChild(createLine("LS_STEEL_PRODUCED", player->getProducedSteel()));
    } else if (_type == BUILDING_RANGE) {
        // createLine takes an int, so any fraction left by the division is dropped.
        column->addChild(createLine("LS_PRODUCED_RANGE_POINTS", player->getRangePointsReal() / kRangePointsScale));
    }
    const VariantMap& row = currentRow();
    for (const RowLine& line : kRowLines) {
        if (showsLine(line, _type)) {
            column->addChild(createLine(line.key, Helper::getMapInt(row, line.column)));
        }
    }
    for (const ProtectionLine& line : kProtectionLines) {
        const int percent = Helper::getMapInt(row, line.column);
        // A column the row lacks also reads as 0, so a building that protects nothing gets no
        // protection line.
        if (percent != 0) {
            column->addChild(createLinePercent(line.key, percent));
        }
    }
    return column;
}

engine::Node* MenuBuildingInfo::createNextLevelInfo() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kSpacing);
    column->addChild(createText(localised("LS_NEXT_LEVEL"), "Roboto-Bold", kTitleSize));
    // This return comes before the row of _builtLevel + 1 is asked for, as nothing follows the
    // last level.
    if (isLastLevel()) {
        column->addChild(createText(localised("LS_BUILDING_LEVEL_MAX"), "Roboto-Bold", kTitleSize));
        column->addChild(
            createText(localised("LS_BUILDING_LEVEL_MAX_CANT_UPGRADE_MORE"), "Roboto-Regular", kTitleSize));
        return column;
    }
    const VariantMap& current = currentRow();
    const VariantMap& next = Zarezaduv::getInstance()->getBuildingData(_type, _builtLevel + 1);
    // The same lines in the same order as in the current level's column, each with the difference
    // alone: 1200 now and 1500 next gives 300.
    for (const RowLine& line : kRowLines) {
        if (showsLine(line, _type)) {
            column->addChild(createLineDelta(line.key, Helper::getMapInt(next, line.column) -
                                                           Helper::getMapInt(current, line.column)));
        }
    }
    for (const ProtectionLine& line : kProtectionLines) {
        const int percent = Helper::getMapInt(next, line.column);
        // The test is on the next level's share, so a protection that first appears there gets its
        // line: 0 now and 5 next gives "+5 %".
        if (percent != 0) {
            column->addChild(createLinePercentDelta(line.key, percent - Helper::getMapInt(current, line.column)));
        }
    }
    return column;
}

// ---- Lines

engine::Label* MenuBuildingInfo::createText(const std::string& text, const std::string& font, float size) {
    return MenuLabelStyle::createLabel(text, {size, kBlack, false, kTextShadow, kWhite, font});
}

// The name is pinned to the left end of a fixed width and the figure to the right end, so the
// figures of all lines end at the same x. Neither text is wrapped or shortened here.
engine::Node* MenuBuildingInfo::createLineWithValue(const std::string& key, const std::string& value,
                                                    const engine::Color4B& colour) {
    engine::Node* line = engine::Node::create();
    line->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    line->setContentSize(engine::Size(kLineWidth, kLineHeight));
    engine::Label* name = createText(localised(key), "Roboto-Regular", kTextSize);
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    name->setPosition(0.0f, kLineHeight * 0.5f);
    line->addChild(name);
    engine::Label* figure =
        MenuLabelStyle::createLabel(value, {kTextSize, colour, false, kTextShadow, kWhite, "Roboto-Bold"});
    figure->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    figure->setPosition(kLineWidth, kLineHeight * 0.5f);
    line->addChild(figure);
    return line;
}

engine::Node* MenuBuildingInfo::createLine(const std::string& key, int value) {
    return createLineWithValue(key, Helper::IntToThousandString(value), kFigureBlue);
}

engine::Node* MenuBuildingInfo::createLinePercent(const std::string& key, int value) {
    return createLineWithValue(key, formatted("%d %%", value), kFigureBlue);
}

// Only a gain carries a plus sign.
engine::Node* MenuBuildingInfo::createLineDelta(const std::string& key, int value) {
    // 300 becomes "+300", while 0 and negative differences are shown as the helper writes them.
    const std::string figure = Helper::IntToThousandString(value);
    return createLineWithValue(key, value >= 1 ? "+" + figure : figure, kAdditionGreen);
}

engine::Node* MenuBuildingInfo::createLinePercentDelta(const std::string& key, int value) {
    return createLineWithValue(key, formatted("+%d %%", value), kAdditionGreen);
}

// ---- Handlers

void MenuBuildingInfo::btnUpgradeTouched(engine::Node* /*sender*/) {
    KVLog("btnUpgradeTouched");
    GamePlayer* player = GamePlayer::getInstance();
    // Asked again because the bar was decided on opening and an upgrade may have started since. In
    // that case no upgrade is requested and the dialog just closes.
    if (!player->isAnyBuildingUnderUpgrade()) {
        player->upgradeBuilding(_type);
    }
    closeMenu();
}

void MenuBuildingInfo::btnUpgradeFinishTouched(engine::Node* sender) {
    // The price is taken from the touched button, so the confirmation names the gold the player
    // saw. A null sender or one of another class gives null here and ends the handler.
    auto* button = dynamic_cast<ButtonPrice*>(sender);
    if (button == nullptr) {
        return;
    }
    // Nothing is bought yet: the purchase waits for the callback. The confirmation is a child of
    // this dialog, and its callback holds a plain pointer to the dialog.
    if (MenuPriceTextGold* confirm =
            MenuPriceTextGold::create("LS_FINISH_NOW", "LS_BUY_THE_REMAINING_TIME", button->getPrice(),
                                      [this](engine::Node* node) { btnUpgradeFinishNowTouched(node); })) {
        addChild(confirm, kDialogZ);
    }
}

void MenuBuildingInfo::btnUpgradeFinishNowTouched(engine::Node* /*sender*/) {
    KVLog("btnUpgradeFinishNowTouched");
    // Only the type is passed on, not the price that was confirmed.
    GamePlayer::getInstance()->finishBuildingUpgrade(_type);
    closeMenu();
}
