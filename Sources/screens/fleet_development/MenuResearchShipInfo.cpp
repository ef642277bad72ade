/*
 * Builds the panel for one ship type from two data records, one at base strength and one with full
 * strength, upgrades and abilities, and shows them side by side as "base / full" rows. init reads
 * the records, fills a scrolling column with name, grade, parameter rows and the sell button, then
 * lays a fixed bar along the bottom holding the build button or the reason there is none. The
 * owner attaches its callbacks after creation through the two touch setters. Members that depend
 * on the ship's data or the player's progress can stay null, so the public methods test them
 * before use.
 */
#include "screens/fleet_development/MenuResearchShipInfo.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/EBuildingType.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonTextRed.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuSceneLayer.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace {

constexpr float kFlagScale = 2.0f;
constexpr uint8_t kFlagOpacity = 100;
constexpr float kSellButtonWidth = 180.0f;
const engine::Size kDelimiterSize(400.0f, 160.0f);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGray(128, 128, 128, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kLevelColour(239, 232, 239, 255);
const engine::Color4B kServiceColour(183, 191, 165, 255);
constexpr float kArrowGap = 20.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createText(const std::string& text, float size, const engine::Color4B& colour, bool outline,
                          const std::string& font = MenuLabelStyle::kFont) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = colour;
    style.outline = outline;
    style.font = font;
    return MenuLabelStyle::createLabel(text, style);
}

engine::Label* createRedLabel(const std::string& text) {
    engine::Label* label = createText(text, 18.0f, kRed, true);
    label->setAlignment(engine::TextHAlignment::CENTER);
    return label;
}

} // namespace

// Two-phase construction: a node whose init fails is deleted here and null is returned, otherwise
// the caller gets an autoreleased node and must add it to a parent or retain it. A ship type
// without data is no failure, see init.
MenuResearchShipInfo* MenuResearchShipInfo::create(int shipType, const engine::Size& size) {
    auto* info = new (std::nothrow) MenuResearchShipInfo();
    if (info && info->init(shipType, size)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

MenuResearchShipInfo::~MenuResearchShipInfo() = default;

std::string MenuResearchShipInfo::getDescription() const { return "MenuResearchShipInfo"; }

// The order matters: readShipData sets the nation, class and levels that the flag, rows and bar
// use, calculateValues must run before doFullParameters reads the tables, and the column must be
// filled before its height is measured.
bool MenuResearchShipInfo::init(int shipType, const engine::Size& size) {
    if (!engine::Node::init()) {
        return false;
    }
    _shipType = shipType;
    _size = size;
    setContentSize(size);
    Zarezaduv* data = Zarezaduv::getInstance();
    _baseData = data->getShipDataFull(shipType, 0, {}, {});
    // An unknown ship still gives a valid node of the requested size, but an empty one: no scroll
    // view, bar, buttons or arrow are created, and later calls to the touch setters and
    // showTutorialArrows do nothing.
    if (_baseData.empty()) {
        return true;
    }
    _fullData = data->getShipDataFull(shipType, kFullStrength, data->getShipUpgradesMaximum(shipType),
                                      data->getShipAbilityFactorsMaximum(shipType));
    readShipData();

    if (engine::Sprite* flag =
            engine::Sprite::createWithSpriteFrameName(Zarezaduv::getResearchNationFlagName(_nation))) {
        flag->setScale(kFlagScale);
        flag->setOpacity(kFlagOpacity);
        flag->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        flag->setPosition(0.0f, size.height);
        addChild(flag);
    }

    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setContentSize(size);
    view->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    view->setPosition(engine::Vec2(size.width * 0.5f, size.height));
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(10.0f);
    box->setReverseSortMode(true);
    box->addChild(createText(_name, 38.0f, kWhite, true));
    box->addChild(createGradeLevelInfo());
    calculateValues();
    _parameters = MenuLayoutBoxVertical::create(4.0f);
    _parameters->setReverseSortMode(true);
    doFullParameters();
    // The sell button sits in the scrolling column, unlike the build button in the fixed bar. It
    // is added even when the class has no parameter rows, and does nothing until
    // setSellTouchFunction gives it a listener.
    _btnSell = ButtonTextRed::create("LS_DELETE", nullptr, kSellButtonWidth);
    _parameters->addChild(_btnSell);
    _parameters->addChild(
        MenuSimple::createDelimiterLineHorizontalWithContentSize(kDelimiterSize.width, kDelimiterSize));
    box->addChild(_parameters);
    // The inner container is never lower than the view, so a short column hangs from the top
    // instead of the bottom. With a view 600 high, a column of 900 gives an inner height of 900
    // and scrolls, while one of 400 gives 600 and has its top edge at 600.
    const float innerHeight = std::max(size.height, box->getContentSize().height);
    view->setInnerContainerSize(engine::Size(size.width, innerHeight));
    box->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    box->setPosition(size.width * 0.5f, innerHeight);
    view->addChild(box);
    addChild(view);

    // Added after the scroll view, so that the bar is drawn over the lower end of the column.
    createBottomBar();
    return true;
}

// Takes the plain fields from the base record only, so _baseData must be loaded first. The full
// record serves just the parameter rows.
void MenuResearchShipInfo::readShipData() {
    _name = localized(Zarezaduv::getInstance()->getShipName(_shipType));
    _nation = Helper::getMapInt(_baseData, "Nation");
    _grade = static_cast<ShipGrade>(Helper::getMapInt(_baseData, "Grade"));
    _gold = Helper::getMapInt(_baseData, "Type") == 1;
    _price = Helper::getMapInt(_baseData, "ValueDefault");
    _shipClass = static_cast<EShipClass>(Helper::getMapInt(_baseData, "Class", SHIP_CLASS_MAX));
    _capLevel = Helper::getMapInt(_baseData, "Req_CapLevel");
    _commandCentreLevel = Helper::getMapInt(_baseData, "Req_CCLevel");
}

void MenuResearchShipInfo::calculateValues() {
    _baseTable.calculate(_baseData, _baseData);
    _fullTable.calculate(_fullData, _fullData);
}

// A value worked out by the table wins over the raw field of the same key. The raw record is the
// fallback for keys the table does not calculate.
int MenuResearchShipInfo::getBaseValue(const std::string& key) const {
    return _baseTable.hasValue(key) ? _baseTable.getValue(key) : Helper::getMapInt(_baseData, key);
}

int MenuResearchShipInfo::getFullValue(const std::string& key) const {
    return _fullTable.hasValue(key) ? _fullTable.getValue(key) : Helper::getMapInt(_fullData, key);
}

// Flattens the class layout, which can hold column breaks, into a single column. A class without a
// layout gets no rows at all, not even the extra ones appended below.
void MenuResearchShipInfo::doFullParameters() {
    std::vector<ShipParameterTable::Row> rows;
    for (const ShipParameterTable::Row& row : ShipParameterTable::getLayout(_shipClass)) {
        if (!row.columnBreak) {
            rows.push_back(row);
        }
    }
    if (rows.empty()) {
        return;
    }
    // Tests the basic class, so every class that maps to SHIP_CLASS_CV gets the squadron row.
    if (Zarezaduv::getShipClassBasic(_shipClass) == SHIP_CLASS_CV) {
        rows.push_back(ShipParameterTable::Row{"LS_SQUADRONS", "FLIGHTDECK_SLOTS", true, false, false});
    }
    // A row with neither name nor key has no labels and only takes up kRowHeight, which leaves a
    // gap before the sell button.
    rows.push_back(ShipParameterTable::Row{"", "", true, false, false});
    for (const ShipParameterTable::Row& row : rows) {
        const std::string name = row.nameKey;
        const std::string key = row.dataKey;
        // These values are stored as whole hundredths: 1250 is shown as 12.5 in float form.
        // Dividing by 100.0f keeps the fraction that integer division would drop.
        if (row.hundredths) {
            _parameters->addChild(createLineFloat(name, static_cast<float>(getBaseValue(key)) / 100.0f,
                                                  static_cast<float>(getFullValue(key)) / 100.0f));
        } else {
            _parameters->addChild(createLine(name, key));
        }
    }
}

engine::Node* MenuResearchShipInfo::createGradeLevelInfo() {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(20.0f);
    if (MenuGrade* grade = MenuGrade::create(_grade)) {
        row->addChild(grade);
    }
    row->addChild(createText(localized(Zarezaduv::getShipClassNameShort(_shipClass)), 28.0f, kWhite, true));
    char level[128];
    std::snprintf(level, sizeof(level), "%d %s", _capLevel, localized("LS_NATION_LEVEL").c_str());
    const bool reached = GamePlayer::getInstance()->getLevel() >= _capLevel;
    row->addChild(createText(level, 24.0f, reached ? kLevelColour : kRed, true));
    row->setLength(_size.width - 20.0f);
    return row;
}

// Zeros count as "no value". Base 0 and full 5 show both numbers, base 5 and full 0 show the 5
// alone, and 0 with 0 leaves just the name.
engine::Node* MenuResearchShipInfo::createLine(const std::string& nameKey, const std::string& dataKey) {
    const int base = dataKey.empty() ? 0 : getBaseValue(dataKey);
    const int full = dataKey.empty() ? 0 : getFullValue(dataKey);
    const bool any = base != 0 || full != 0;
    return createRow(nameKey, any ? ShipParameterTable::formatValue(base) : "",
                     full != 0 ? ShipParameterTable::formatValue(full) : "");
}

engine::Node* MenuResearchShipInfo::createLineFloat(const std::string& nameKey, float base, float full) {
    const bool any = base != 0.0f || full != 0.0f;
    return createRow(nameKey, any ? ShipParameterTable::formatValue(base) : "",
                     full != 0.0f ? ShipParameterTable::formatValue(full) : "");
}

// The full text appears only beside a base text. An empty baseText drops the whole value part,
// whatever fullText holds.
engine::Node* MenuResearchShipInfo::createRow(const std::string& nameKey, const std::string& baseText,
                                              const std::string& fullText) {
    engine::Node* row = engine::Node::create();
    row->setContentSize(engine::Size(_size.width - 80.0f, kRowHeight));
    row->setAnchorPoint(engine::Vec2());
    if (!nameKey.empty()) {
        engine::Label* name = createText(localized(nameKey), 20.0f, kWhite, false);
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(0.0f, kRowHeight * 0.5f);
        row->addChild(name);
    }
    if (!baseText.empty()) {
        MenuLayoutBoxHorizontal* values = MenuLayoutBoxHorizontal::create(5.0f);
        values->addChild(createText(baseText, 20.0f, kWhite, false, "Roboto-Regular"));
        if (!fullText.empty()) {
            values->addChild(createText(" / ", 20.0f, kGray, false, "Roboto-Regular"));
            values->addChild(createText(fullText, 20.0f, kWhite, false, "Roboto-Regular"));
        }
        values->setName("values");
        values->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        values->setPosition(_size.width - 80.0f, kRowHeight * 0.5f);
        row->addChild(values);
    }
    return row;
}

// Exactly one of three things fills the bar: a note for a ship type the player already has, the
// build button when both levels are reached, or a red line with the missing requirement. _btnBuild
// is set only in the second case.
void MenuResearchShipInfo::createBottomBar() {
    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBarAlpha), _size.width, kBarHeight);
    bar->setPosition(0.0f, 0.0f);
    _bottomBar = bar;
    addChild(bar);
    const engine::Vec2 centre(_size.width * 0.5f, kBarHeight * 0.5f);
    GamePlayer* player = GamePlayer::getInstance();
    if (player->hasPlayerShipType(_shipType)) {
        engine::Label* service =
            createText(localized("LS_SHIPINFO_SERVICE"), 22.0f, kServiceColour, false, "Roboto-Regular");
        service->setPosition(centre);
        bar->addChild(service);
    } else {
        const bool captainReady = player->getLevel() >= Zarezaduv::getShipCapLevel(_baseData);
        const bool centreReady = player->getBuildingBuiltLevel(BUILDING_COMMAND_CENTER) >= _commandCentreLevel;
        if (captainReady && centreReady) {
            _btnBuild = ButtonPriceWhite::create("LS_BUILD", _gold ? RESOURCE_GOLD : RESOURCE_STEEL, _price);
            _btnBuild->setPosition(centre);
            bar->addChild(_btnBuild);
        } else {
            // One requirement is named at a time, the captain level first. A player at level 3
            // facing a required 5 sees "5" with the level text even if the command centre is too
            // low as well.
            const std::string text = captainReady
                                         ? std::to_string(_commandCentreLevel) + " " + localized("LS_COMMAND_CENTER")
                                         : std::to_string(_capLevel) + " " + localized("LS_NATION_LEVEL");
            engine::Label* reason = createRedLabel(text);
            reason->setPosition(centre);
            bar->addChild(reason);
        }
    }
    // The arrow exists in all three cases but starts hidden, and is placed only when there is a
    // button to point at.
    _arrow = MenuSceneLayer::createTutorialArrow();
    _arrow->setVisible(false);
    if (_btnBuild) {
        // Arrow and button share the bar as parent, so their coordinates match. A button at x 260
        // and 200 wide puts the arrow at 260 - (100 + 20) = 140.
        _arrow->setPosition(_btnBuild->getPositionX() - (_btnBuild->getContentSize().width * 0.5f + kArrowGap),
                            _btnBuild->getPositionY());
    }
    bar->addChild(_arrow);
}

// Has no effect when the bar shows a note or a requirement instead of the button, so callers need
// not check first.
void MenuResearchShipInfo::setBuildTouchFunction(const Callback& callback) {
    if (_btnBuild) {
        _btnBuild->addClickEventListener(callback);
    }
}

void MenuResearchShipInfo::setSellTouchFunction(const Callback& callback) {
    if (_btnSell) {
        _btnSell->addClickEventListener(callback);
    }
}

// With a positive duration the arrow hides itself after that many seconds; with 0 it stays until a
// call with show false. It never appears without a build button.
void MenuResearchShipInfo::showTutorialArrows(bool show, float duration) {
    if (_arrow == nullptr) {
        return;
    }
    _arrow->setVisible(show && _btnBuild != nullptr);
    // Cancels a pending hide before a new one is started. Otherwise the timer of an earlier call
    // would hide the arrow too soon.
    stopActionByTag(kArrowHideActionTag);
    if (show && duration > 0.0f) {
        engine::Action* hide =
            engine::Sequence::create({engine::DelayTime::create(duration),
                                      engine::CallFunc::create([this] { showTutorialArrows(false, 0.0f); })});
        hide->setTag(kArrowHideActionTag);
        runAction(hide);
    }
}
