/*
 * Builds the parameter panel of a ship in three steps that must run in order: read the data of
 * both ships, let the table work out values and differences, then lay out the rows anew.
 * updateInfo() runs all three and setShipTRVQ() calls it when the pair changes. The rows depend on
 * the ship class, and the steps hand their results on through members. With a ship type below 1
 * every step returns at once, so whatever was shown before stays.
 */
#include "screens/fleet_development/MenuBottomInfo.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

namespace {

constexpr float kValueSpacing = 5.0f;
constexpr float kFontSize = 16.0f;
constexpr const char* kNameFont = "Roboto-Bold";
constexpr const char* kValueFont = "Roboto-Regular";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGray(166, 166, 166, 255); // the engine's grey
const engine::Color4B kBetter(0, 200, 0, 255);
const engine::Color4B kWorse(200, 0, 0, 255);

engine::Label* createText(const std::string& text, const char* font, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, kFontSize);
    label->setTextColor(colour);
    return label;
}

} // namespace

MenuBottomInfo::~MenuBottomInfo() = default;

// Returns an autoreleased node, so the caller has to add it to a parent or retain it to keep it. A
// node whose init failed is deleted here, as it was not yet handed to the pool.
MenuBottomInfo* MenuBottomInfo::create(int shipType, int compareShipType) {
    auto* node = new MenuBottomInfo();
    if (!node->init(shipType, compareShipType)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MenuBottomInfo::init(int shipType, int compareShipType) {
    if (!engine::Node::init()) {
        return false;
    }
    _windowSize = engine::Director::getInstance()->getWinSize();
    setCascadeOpacityEnabled(true);
    // The stored pair starts as 0 and 0, so creating the panel with these values builds no rows
    // and leaves the background null.
    setShipTRVQ(shipType, compareShipType);
    return true;
}

std::string MenuBottomInfo::getDescription() const { return "MenuBottomInfo"; }

void MenuBottomInfo::setShipTRVQ(int shipType, int compareShipType) {
    // Only the type numbers are compared. When the same ship gets new upgrades or loses strength,
    // this call does nothing and updateInfo() has to be called directly.
    if (shipType == _shipType && compareShipType == _compareShipType) {
        return;
    }
    _shipType = shipType;
    _compareShipType = compareShipType;
    updateInfo();
}

void MenuBottomInfo::updateInfo() {
    readShipData();
    calculateValues();
    doLayout();
}

void MenuBottomInfo::readShipData() {
    if (_shipType < 1) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    GamePlayer* player = GamePlayer::getInstance();
    _shipClass = data->getShipClass(_shipType);
    _shipData.clear();
    _compareData.clear();
    // A type the player does not own reads as ship 0: a new ship without strength,
    // upgrades or crew.
    const int own = player->getPlayerShipID(_shipType);
    _shipData = data->getShipDataFull(_shipType, player->getShipStrength(own), player->getShipCurrentUpgrades(own),
                                      player->getPlayerShipAbilityFactors(own));
    // The second ship is also read as the player has it, with its own strength, upgrades and crew
    // factors, so both sides of the comparison are built alike.
    if (_compareShipType >= 1) {
        const int other = player->getPlayerShipID(_compareShipType);
        _compareData =
            data->getShipDataFull(_compareShipType, player->getShipStrength(other),
                                  player->getShipCurrentUpgrades(other), player->getPlayerShipAbilityFactors(other));
    } else {
        // The same type with strength 0 and empty upgrades and crew factors is the base line; the
        // differences are then what the player's ship has gained over it.
        _compareData = data->getShipDataFull(_shipType, 0, {}, {});
    }
}

void MenuBottomInfo::calculateValues() {
    if (_shipType < 1) {
        return;
    }
    _table.calculate(_shipData, _compareData);
}

void MenuBottomInfo::doLayout() {
    if (_shipType < 1) {
        return;
    }
    // The old background takes the old columns and rows with it, as they are its children. Without
    // this step each refresh would stack another panel on top.
    if (_background) {
        _background->removeFromParent();
        _background = nullptr;
    }
    // Must be cleared before rows are added: it still points at a column of the previous layout,
    // and addLine() would go on filling that one.
    _column = nullptr;
    _columns = MenuLayoutBoxHorizontal::create(kColumnSpacing);
    _columns->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    doLayoutRows(ShipParameterTable::getLayout(_shipClass));
    _columns->setVAlign(MenuLayoutBox::VTop);

    // The size is read only after all rows are in, because the background is made to fit them. A
    // column box 610 wide gets a background 650 wide.
    const engine::Size boxSize = _columns->getContentSize();
    _background = createBackground(
        engine::Size(boxSize.width + kBackgroundMarginWidth, boxSize.height + kBackgroundMarginHeight));
    const engine::Size size = _background->getContentSize();
    _columns->setPosition(size.width * 0.5f, size.height * 0.5f);
    _background->addChild(_columns);
    _background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred at half its own size, the background has its lower left corner at the panel's origin
    // and covers exactly the content size set below.
    _background->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(_background);
    setContentSize(size);
}

engine::Node* MenuBottomInfo::createBackground(const engine::Size& size) const {
    engine::Node* background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (background == nullptr) {
        // The atlas is missing (the engine said which frame): the rows go on a bare node.
        background = engine::Node::create();
    }
    // Opacity cascades from the panel through the background, and each row sets it as well, so
    // that fading can reach the texts.
    background->setCascadeOpacityEnabled(true);
    background->setContentSize(size);
    return background;
}

// The layout of the ship class decides which rows appear and in what order; the table supplies the
// numbers by data key.
void MenuBottomInfo::doLayoutRows(const std::vector<ShipParameterTable::Row>& rows) {
    for (const ShipParameterTable::Row& row : rows) {
        if (row.columnBreak) {
            addLine(nullptr);
        } else if (row.hundredths) {
            // Hundredths of a second are shown in seconds.
            addLineFloat(row.nameKey, static_cast<float>(_table.getValue(row.dataKey)) / 100.0f,
                         static_cast<float>(_table.getDifference(row.dataKey)) / 100.0f, row.higherIsBetter);
        } else {
            addLine(row.nameKey, row.dataKey, row.higherIsBetter);
        }
    }
}

void MenuBottomInfo::addLine(const std::string& nameKey, const std::string& dataKey, bool higherIsBetter) {
    addLine(createLine(nameKey, _table.getValue(dataKey), _table.getDifference(dataKey), higherIsBetter));
}

void MenuBottomInfo::addLineFloat(const std::string& nameKey, float value, float difference, bool higherIsBetter) {
    addLine(createLineFloat(nameKey, value, difference, higherIsBetter));
}

engine::Node* MenuBottomInfo::createLine(const std::string& nameKey, int value, int difference, bool higherIsBetter) {
    // A value of 0 is still written when there is a difference, as in a 0 followed by a bracket
    // with -5. Only when both are 0 does the row show its name alone.
    const bool numbers = value != 0 || difference != 0;
    return createRow(nameKey, numbers ? ShipParameterTable::formatValue(value) : "",
                     difference != 0 ? ShipParameterTable::formatDifference(difference) : "",
                     ShipParameterTable::isImprovement(static_cast<float>(difference), higherIsBetter));
}

engine::Node* MenuBottomInfo::createLineFloat(const std::string& nameKey, float value, float difference,
                                              bool higherIsBetter) {
    // Same rule as createLine(), kept apart so that fractions reach the text formatting and are
    // not cut to whole numbers.
    const bool numbers = value != 0.0f || difference != 0.0f;
    return createRow(nameKey, numbers ? ShipParameterTable::formatValue(value) : "",
                     difference != 0.0f ? ShipParameterTable::formatDifference(difference) : "",
                     ShipParameterTable::isImprovement(difference, higherIsBetter));
}

// The name sits at the left edge and the numbers at the right edge of a row of fixed width, so
// both line up down a column whatever the length of the texts.
engine::Node* MenuBottomInfo::createRow(const std::string& nameKey, const std::string& valueText,
                                        const std::string& differenceText, bool improvement) {
    engine::Node* row = engine::Node::create();
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    row->setCascadeOpacityEnabled(true);
    if (!nameKey.empty()) {
        engine::Label* name =
            createText(LocalizationSystem::getInstance()->getLocalizedString(nameKey), kNameFont, kWhite);
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(0.0f, kRowHeight * 0.5f);
        row->addChild(name);
    }
    if (valueText.empty()) {
        return row;
    }
    MenuLayoutBox* numbers = MenuLayoutBoxHorizontal::create(kValueSpacing);
    numbers->addChild(createText(valueText, kValueFont, kWhite));
    if (!differenceText.empty()) {
        // The bracket is three labels because each has a single colour: grey signs around a green
        // or red number. Zero spacing keeps them together as one item beside the value.
        MenuLayoutBox* bracket = MenuLayoutBoxHorizontal::create(0.0f);
        bracket->addChild(createText("(", kValueFont, kGray));
        bracket->addChild(createText(differenceText, kValueFont, improvement ? kBetter : kWorse));
        bracket->addChild(createText(")", kValueFont, kGray));
        numbers->addChild(bracket);
    }
    // Anchored at its right side, the group grows to the left as numbers get longer.
    numbers->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    numbers->setPosition(kRowWidth, kRowHeight * 0.5f);
    row->addChild(numbers);
    return row;
}

void MenuBottomInfo::addLine(engine::Node* line) {
    if (line == nullptr) {
        // A break ends the column early, unless it has not started.
        if (_column != nullptr && !_column->getChildren().empty()) {
            _column = nullptr;
        }
        return;
    }
    // A column is opened only when a row needs it: at the start, after a break, or when the
    // current one is full. With 7 rows a column, the eighth row starts the second one.
    if (_column == nullptr || static_cast<int>(_column->getChildren().size()) >= kRowsPerColumn) {
        _column = MenuLayoutBoxVertical::create(kRowSpacing);
        _column->setReverseSortMode(true);
        _columns->addChild(_column);
    }
    _column->addChild(line);
}
