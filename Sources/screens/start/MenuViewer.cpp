/*
 * Lets the user choose a map, a ship and the ship's upgrades, and hands all three to ViewerLogic.
 * The choices are static and outlast the screen; the map and the ship are also stored as options,
 * from which init restores them. A change of ship runs through updateShipTRVQ to updateEquipments,
 * which rebuilds the rows of buttons and clears the upgrades. A tap on an upgrade or unmount
 * button changes one entry of `_upgrades`, and updateUpgrades then redraws labels and button
 * states from it.
 */
#include "screens/start/MenuViewer.h"

#include "battle/world/Ship.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "screens/start/MenuViewerMaps.h"
#include "screens/start/MenuViewerSelectShip.h"
#include "screens/start/ViewerLogic.h"
#include "ui/ButtonEquipUpgrade.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>

std::string MenuViewer::_mapName = MenuViewer::kDefaultMapName;
int MenuViewer::_shipTRVQ = 1;
// One entry per equipment line: 0 means nothing is mounted, and n means the n-th upgrade of the
// line, counted from 1.
std::vector<int> MenuViewer::_upgrades(MenuViewer::kLineCount, 0);
MenuViewer* MenuViewer::_instance = nullptr;

namespace {

// The longest int takes 11 characters, so with brackets and terminator the text fits the buffer. A
// serial of 0 gives "[0]", the text of a line with nothing mounted.
std::string levelText(int serial) {
    char text[32];
    std::snprintf(text, sizeof(text), "[%i]", serial);
    return text;
}

} // namespace

MenuViewer* MenuViewer::create() { return createScreen<MenuViewer>(); }

MenuViewer::MenuViewer() : MenuPsdSceneLayer(kType), _lines(kLineCount) {
    KVLog("MenuViewer create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuViewer::~MenuViewer() {
    KVLog("MenuViewer destroy (%p)", static_cast<void*>(this));
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuViewer::getDescription() const { return "MenuViewer"; }

bool MenuViewer::init() {
    if (!MenuPsdSceneLayer::init(kLayoutPath)) {
        return false;
    }
    createButtonOptions();
    Options* options = Options::GetInstance();
    const Variant& storedMap = options->GetOption(Options::STORE_VIEWER_MAP_NAME);
    // A stored value replaces the static one only if it is usable: a non-empty string for the map,
    // a number of at least 1 for the ship. Otherwise the last choice, or the default, stays. The
    // members are set directly because the setters would write the options back.
    if (storedMap.getType() == Variant::Type::STRING && !storedMap.asString().empty()) {
        _mapName = storedMap.asString();
    }
    const Variant& storedShip = options->GetOption(Options::STORE_VIEWER_TRVQ);
    if (storedShip.getType() != Variant::Type::NONE && storedShip.asInt() >= 1) {
        _shipTRVQ = storedShip.asInt();
    }
    const engine::Rect area = GameLogic::getScreenWorkArea();
    // This node must exist before updateShipTRVQ runs below, since updateEquipments returns at
    // once without it and no rows would appear.
    _equipmentNode = engine::Node::create();
    _equipmentNode->setPosition(engine::Vec2(area.getMinX() + kEquipmentLeft, area.getMidY()));
    addChild(_equipmentNode);
    updateMapName();
    updateShipTRVQ();
    return true;
}

// Works with or without an open screen: the labels are refreshed only if there is one, and a later
// screen starts from the stored name.
void MenuViewer::setMapName(const std::string& name) {
    _mapName = name;
    if (_instance) {
        _instance->updateMapName();
    }
    Options::GetInstance()->SetOption(Options::STORE_VIEWER_MAP_NAME, name);
}

void MenuViewer::setShipTRVQ(int serial) {
    _shipTRVQ = serial;
    // On an open screen this also rebuilds the equipment rows and drops the chosen upgrades, which
    // belonged to the previous ship.
    if (_instance) {
        _instance->updateShipTRVQ();
    }
    Options::GetInstance()->SetOption(Options::STORE_VIEWER_TRVQ, serial);
}

// Asked each time: the writable folder is the engine's to change.
std::string MenuViewer::getMapsDirName() { return engine::FileUtils::getInstance()->getWritablePath() + kMapsFolder; }

// The search goes in two steps, first the button and then the name inside it, so a part with the
// same name elsewhere in the layout is not picked up.
engine::Node* MenuViewer::findInButton(const std::string& button, const std::string& name) const {
    engine::Node* holder = _psdScene ? _psdScene->getChildByNameRecursive(button) : nullptr;
    return holder ? Helper::getChildByNameRecursive(holder, name) : nullptr;
}

void MenuViewer::setButtonLabel(const std::string& button, const std::string& name, const std::string& text) const {
    // The cast gives null both for a missing node and for one that is not a label; either way the
    // text is dropped with a log entry.
    if (auto* label = dynamic_cast<engine::Label*>(findInButton(button, name))) {
        label->setString(text);
    } else {
        KVLog("MenuViewer::setButtonLabel() -> label missing [%s/%s]", button.c_str(), name.c_str());
    }
}

void MenuViewer::updateMapName() { setButtonLabel("#button_map", "MAPNAME", _mapName); }

void MenuViewer::updateShipTRVQ() {
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap ship = data->getShipDataShort(_shipTRVQ);
    const EShipClass shipClass = static_cast<EShipClass>(Helper::getMapInt(ship, "Class"));
    setButtonLabel("#button_ship", "TRVQ", std::to_string(_shipTRVQ));
    setButtonLabel("#button_ship", "SHIPGRADE", data->getShipGradeName(_shipTRVQ));
    setButtonLabel("#button_ship", "SHIPCLASS", Ship::classToAbbr(shipClass));
    setButtonLabel("#button_ship", "SHIPNAME",
                   LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(ship, "FrameName")));
    updateEquipments();
}

void MenuViewer::updateEquipments() {
    if (!_equipmentNode) {
        return;
    }
    // `_lines` holds plain pointers to widgets under this node, so it is emptied together with the
    // children. Both arrays go back to full length even when the ship has no equipment, which
    // keeps a line number below kLineCount a valid index.
    _equipmentNode->removeAllChildren();
    _lines.clear();
    _lines.resize(kLineCount);
    _upgrades.assign(kLineCount, 0);
    _equipmentLines = Zarezaduv::getInstance()->getEquipmentItemLines(_shipTRVQ);
    if (_equipmentLines.empty()) {
        return;
    }
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kLineSpacing);
    // With the anchor in the middle of the left edge, the column extends to the right of the node
    // and equally far up and down, however many rows it has.
    column->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    const size_t lines = std::min(_equipmentLines.size(), static_cast<size_t>(kLineCount));
    // Lines beyond kLineCount are not shown. A skipped entry keeps its number, so `line` remains
    // the index into `_equipmentLines`, `_lines` and `_upgrades` alike.
    for (size_t line = 0; line < lines; ++line) {
        const Variant& entry = _equipmentLines[line];
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        if (MenuLayoutBox* row = createLineRow(static_cast<int>(line), entry.asValueMap())) {
            column->addChild(row);
        }
    }
    column->setHAlign(MenuLayoutBox::HLeft);
    _equipmentNode->addChild(column);
    updateUpgrades();
}

MenuLayoutBox* MenuViewer::createLineRow(int line, const VariantMap& lineMap) {
    const VariantVector equipments = Helper::getMapVector(lineMap, "Equipments");
    if (equipments.empty()) {
        return nullptr;
    }
    EquipLine& entry = _lines[static_cast<size_t>(line)];
    entry.itemType = Helper::getMapInt(lineMap, "Type");
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kRowSpacing);
    entry.unmountButton = ButtonTextWhite::create("Unmount", [this](engine::Ref* sender) { btnUnmountTapped(sender); });
    if (entry.unmountButton) {
        entry.unmountButton->setWidth(kUnmountWidth);
        // The tag carries the line number, from which the tap handlers find the entry to change.
        entry.unmountButton->setTag(line);
        row->addChild(entry.unmountButton);
    }
    for (size_t i = 0; i < equipments.size(); ++i) {
        // An entry that is not a map still counts as an upgrade step, with empty data, so the ones
        // after it keep their numbers.
        const VariantMap item =
            equipments[i].getType() == Variant::Type::MAP ? equipments[i].asValueMap() : VariantMap();
        ButtonEquipUpgrade* button = ButtonEquipUpgrade::create(item, static_cast<int>(i) + 1);
        if (!button) {
            continue;
        }
        button->setTag(line);
        button->addClickEventListener([this](engine::Ref* sender) { btnUpgradeTapped(sender); });
        entry.upgradeButtons.push_back(button);
        row->addChild(button);
    }
    MenuLayoutBox* labels = MenuLayoutBoxVerticalReverse::create(0.0f);
    labels->setHAlign(MenuLayoutBox::HLeft);
    entry.typeLabel = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getEquipmentItemTypeName(entry.itemType)),
        kLabelFont, kLabelSize);
    entry.levelLabel = engine::Label::createWithSystemFont(levelText(0), kLabelFont, kLabelSize);
    labels->addChild(entry.typeLabel);
    labels->addChild(entry.levelLabel);
    row->addChild(labels);
    return row;
}

void MenuViewer::updateUpgrades() {
    for (size_t line = 0; line < _lines.size(); ++line) {
        EquipLine& entry = _lines[line];
        if (entry.upgradeButtons.empty() || !entry.levelLabel) {
            continue;
        }
        const int chosen = _upgrades[line];
        const int count = static_cast<int>(entry.upgradeButtons.size());
        int serial = 0;
        // `chosen` counts from 1. With 0 the lookup is skipped and the serial stays 0.
        if (chosen >= 1 && chosen <= count) {
            const VariantMap item =
                Zarezaduv::getEquipmentItemFromLines(_equipmentLines, static_cast<int>(line), chosen);
            serial = Helper::getMapInt(item, "TRVQ");
        }
        entry.levelLabel->setString(levelText(serial));
        // The new text may differ in width from the old one, so the box around the labels is laid
        // out again.
        if (auto* labels = dynamic_cast<MenuLayoutBox*>(entry.levelLabel->getParent())) {
            labels->forceDoLayout();
        }
        // With 2 chosen out of 4, levels 1 and 2 are Built, 3 is Buyable and 4 is Locked. With 0
        // chosen, level 1 is Buyable and the others are Locked.
        for (int level = 1; level <= count; ++level) {
            const int state = level <= chosen       ? ButtonEquipUpgrade::Built
                              : level == chosen + 1 ? ButtonEquipUpgrade::Buyable
                                                    : ButtonEquipUpgrade::Locked;
            entry.upgradeButtons[static_cast<size_t>(level - 1)]->setState(state);
        }
    }
}

void MenuViewer::btnUnmountTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender of another type yields -1 and is turned away by the range check, as is a tag
    // outside the lines.
    const int line = button ? button->getTag() : -1;
    if (line < 0 || line >= kLineCount) {
        return;
    }
    _upgrades[static_cast<size_t>(line)] = 0;
    updateUpgrades();
}

void MenuViewer::btnUpgradeTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonEquipUpgrade*>(sender);
    const int line = button ? button->getTag() : -1;
    if (line < 0 || line >= kLineCount) {
        return;
    }
    const std::vector<ButtonEquipUpgrade*>& buttons = _lines[static_cast<size_t>(line)].upgradeButtons;
    // The level is the button's place in its row plus 1. A tap on the first button while 3 is
    // chosen therefore takes the line back to level 1.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == button) {
            _upgrades[static_cast<size_t>(line)] = static_cast<int>(i) + 1;
        }
    }
    updateUpgrades();
}

void MenuViewer::buttonPsdTapped(engine::Ref* sender) {
    MenuPsdSceneLayer::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    if (name == "#button_map") {
        // An earlier list is removed first, so repeated taps leave one list at most.
        removeChildByName(kMapsListName);
        if (MenuViewerMaps* maps = MenuViewerMaps::create()) {
            maps->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
            addChild(maps, 0, kMapsListName);
        }
    } else if (name == "#button_ship") {
        openShipChooser();
    } else if (name == "#button_start") {
        // The upgrades go along as they stand, one number per line with 0 for none.
        ViewerLogic::getInstance()->viewMapAndShip(_mapName, _shipTRVQ, _upgrades);
    }
}

void MenuViewer::openShipChooser() {
    MenuViewerSelectShip* chooser = MenuViewerSelectShip::create(Zarezaduv::getInstance()->getShipsData(), _shipTRVQ);
    if (!chooser) {
        return;
    }
    chooser->setSelectionCallback([](const VariantMap& ship) {
        GameLogic* logic = GameLogic::getInstance();
        // The chooser is popped only while it is the top layer; otherwise the pop would take away
        // whatever screen lies above it.
        if (MenuViewerSelectShip::_instance &&
            logic->getTopSceneLayer() == static_cast<MenuSceneLayer*>(MenuViewerSelectShip::_instance)) {
            logic->popSceneLayer(true, true);
        }
        // The callback captures nothing and asks for the live viewer when it runs, so a choice
        // made after the viewer is gone is ignored.
        if (_instance) {
            setShipTRVQ(Helper::getMapInt(ship, "Serial_TRVQ"));
        }
    });
    GameLogic::getInstance()->pushSceneLayer(chooser, true, true);
}
