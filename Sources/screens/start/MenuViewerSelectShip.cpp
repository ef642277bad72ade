/*
 * Shows the ships of one nation and one class filter as a scrolling list of buttons. init copies
 * the ship rows, counts them per nation and class, binds the toggles found in the layout and picks
 * the first filter from the given serial. From then on nation and class taps both go through
 * setNationAndShipClass, which settles the filter, refreshes the toggles and rebuilds the list.
 * Toggles and ship buttons carry their nation, filter or serial as the node tag, and the tap
 * handlers read it back from there.
 */
#include "screens/start/MenuViewerSelectShip.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "screens/start/MenuViewer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutTable.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <new>

MenuViewerSelectShip* MenuViewerSelectShip::_instance = nullptr;

namespace {

constexpr int kLastBasicClass = SHIP_CLASS_SS;
constexpr int kFirstSupportClass = SHIP_CLASS_APA;
constexpr int kLastSupportClass = SHIP_CLASS_GARR;

// Reduces the row's detailed "Class" to its basic class, the number that the counts, the filters
// and the class toggles work with.
int basicClassOf(const VariantMap& ship) {
    return static_cast<int>(Zarezaduv::getShipClassBasic(static_cast<EShipClass>(Helper::getMapInt(ship, "Class"))));
}

void setLabel(engine::Node* root, const std::string& name, const std::string& text) {
    if (auto* label = root ? Helper::findNodeByName<engine::Label>(root, name) : nullptr) {
        label->setString(text);
    }
}

void setChildVisible(engine::Node* root, const std::string& name, bool visible) {
    if (engine::Node* node = root ? Helper::findNodeByName(root, name) : nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

MenuViewerSelectShip* MenuViewerSelectShip::create(const std::vector<VariantMap>& ships, int serial) {
    auto* screen = new (std::nothrow) MenuViewerSelectShip();
    if (screen && screen->init(ships, serial)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

MenuViewerSelectShip::MenuViewerSelectShip() : MenuPsdSceneLayer(kType) {
    KVLog("MenuViewerSelectShip create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuViewerSelectShip::~MenuViewerSelectShip() {
    KVLog("MenuViewerSelectShip destroy (%p)", static_cast<void*>(this));
    // Another screen may have been constructed before this one is destroyed and have taken over
    // _instance, so the pointer is cleared only while it still names this object.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuViewerSelectShip::getDescription() const { return "MenuViewerSelectShip"; }

// Maps the support range to one filter and leaves other numbers alone: 7 gives 19, 3 gives 3, and
// 19 itself stays 19.
int MenuViewerSelectShip::filterOfBasicClass(int basicClass) {
    return basicClass >= kFirstSupportClass && basicClass <= kLastSupportClass ? kSupportClass : basicClass;
}

bool MenuViewerSelectShip::init(const std::vector<VariantMap>& ships, int serial) {
    if (!MenuPsdSceneLayer::init(kLayoutPath)) {
        return false;
    }
    _ships = ships;
    createButtonOptions();
    createButtonBack([](engine::Ref*) {
        if (MenuViewer* viewer = MenuViewer::create()) {
            GameLogic::getInstance()->replaceSceneLayer(viewer);
        }
    });
    // The counts come first, because the nation toggles take their labels and enabled state from
    // them. The scroll view must also be looked up before setNationAndShipClass, which fills it.
    countShips();
    createNationToggles();
    createClassToggles();
    _scrollView = Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, kScrollName);
    if (!_scrollView) {
        KVLog("MenuViewerSelectShip::init() -> ship list missing [%s]", kScrollName);
    }
    int nation = kDefaultNation;
    int shipClass = 0;
    // Opens on the nation and filter of the given ship, so that its button is in the first list.
    // An unknown serial leaves nation 1 and class 0.
    if (const VariantMap* ship = findShipByTRVQ(serial)) {
        nation = Helper::getMapInt(*ship, "Nation");
        shipClass = filterOfBasicClass(basicClassOf(*ship));
    }
    setNationAndShipClass(nation, shipClass);
    return true;
}

// Adds to the existing counts without clearing them, so it must run once per screen. A support
// ship is counted twice in the class table: nation 1 with basic class 7 raises [1][7] and also
// [1][19], while _nationCounts[1] rises by one.
void MenuViewerSelectShip::countShips() {
    for (const VariantMap& ship : _ships) {
        const int nation = Helper::getMapInt(ship, "Nation");
        const int basic = basicClassOf(ship);
        ++_nationCounts[nation];
        ++_nationClassCounts[nation][basic];
        if (filterOfBasicClass(basic) == kSupportClass) {
            ++_nationClassCounts[nation][kSupportClass];
        }
    }
}

// Uses find because operator[] would insert empty entries and cannot be called on a const map. An
// unknown nation or class counts as 0.
int MenuViewerSelectShip::countOf(int nation, int shipClass) const {
    const auto classes = _nationClassCounts.find(nation);
    if (classes == _nationClassCounts.end()) {
        return 0;
    }
    const auto count = classes->second.find(shipClass);
    return count == classes->second.end() ? 0 : count->second;
}

void MenuViewerSelectShip::createNationToggles() {
    engine::Node* flags = _psdScene ? Helper::findNodeByName(_psdScene, "FLAGS") : nullptr;
    if (!flags) {
        KVLog("MenuViewerSelectShip::createNationToggles() -> layer missing [FLAGS]");
        return;
    }
    // Stops at the first number without a toggle, so the layout has to number them from 0 without
    // gaps: with 0, 1 and 3 present, toggle 3 would not be bound.
    for (int nation = 0;; ++nation) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(flags, "#toggle_" + std::to_string(nation));
        if (!toggle) {
            break;
        }
        const auto found = _nationCounts.find(nation);
        const int count = found == _nationCounts.end() ? 0 : found->second;
        setLabel(toggle, "COUNT", std::to_string(count));
        setChildVisible(toggle, "COUNT", count >= 1);
        toggle->setTag(nation);
        toggle->addClickEventListener([this](engine::Ref* sender) { btgNationTapped(sender); });
        toggle->setEnabled(count >= 1);
        _nationButtons[nation] = toggle;
    }
}

void MenuViewerSelectShip::createClassToggles() {
    engine::Node* classes = _psdScene ? Helper::findNodeByName(_psdScene, "classes") : nullptr;
    if (!classes) {
        KVLog("MenuViewerSelectShip::createClassToggles() -> layer missing [classes]");
        return;
    }
    std::vector<std::pair<int, std::string>> names;
    // The layout names are derived from the class abbreviations in lower case, so changing an
    // abbreviation also means renaming its toggle. Unlike the nation loop, a missing toggle is
    // logged and skipped, and the later ones are still bound.
    for (int shipClass = 0; shipClass <= kLastBasicClass; ++shipClass) {
        names.emplace_back(
            shipClass, "#toggle_" + Helper::toLowerCaseString(Ship::classToAbbr(static_cast<EShipClass>(shipClass))));
    }
    names.emplace_back(kSupportClass, "#toggle_support");
    for (const auto& entry : names) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(classes, entry.second);
        if (!toggle) {
            KVLog("MenuViewerSelectShip::createClassToggles() -> toggle missing [%s]", entry.second.c_str());
            continue;
        }
        toggle->setTag(entry.first);
        toggle->addClickEventListener([this](engine::Ref* sender) { btnShipClassTapped(sender); });
        _shipClassButtons[entry.first] = toggle;
    }
}

void MenuViewerSelectShip::setNationAndShipClass(int nation, int shipClass) {
    _nation = nation;
    _shipClass = shipClass;
    for (const auto& entry : _nationButtons) {
        entry.second->setToggleState(entry.first == nation);
    }
    // The wanted class may have no ships in this nation. The search then runs from the highest
    // basic class down: if classes 0 and 2 have ships and none above 2 does, it picks 2. With no
    // match the class is 0.
    if (countOf(nation, _shipClass) == 0) {
        _shipClass = 0;
        for (int candidate = kLastBasicClass; candidate >= 0; --candidate) {
            if (countOf(nation, candidate) > 0) {
                _shipClass = candidate;
                break;
            }
        }
    }
    for (const auto& entry : _shipClassButtons) {
        const int count = countOf(nation, entry.first);
        setLabel(entry.second, "COUNT", std::to_string(count));
        setChildVisible(entry.second, "label_count", count > 0);
        entry.second->setEnabled(count != 0);
        // Compares with _shipClass, not the shipClass argument, so that a replaced filter is the
        // one shown as switched on.
        entry.second->setToggleState(entry.first == _shipClass);
    }
    updateShipsScroll();
}

void MenuViewerSelectShip::updateShipsScroll() {
    if (!_scrollView) {
        return;
    }
    _scrollView->removeAllChildren();
    MenuLayoutTable* table = MenuLayoutTable::createWithCount(0, kShipsPerColumn, kSpacing);
    for (const VariantMap& ship : _ships) {
        if (Helper::getMapInt(ship, "Nation") != _nation) {
            continue;
        }
        const int basic = basicClassOf(ship);
        // The support filter gathers several basic classes, so it tests the range. Other filters
        // need an exact match.
        const bool shown =
            _shipClass == kSupportClass ? filterOfBasicClass(basic) == kSupportClass : basic == _shipClass;
        if (!shown) {
            continue;
        }
        if (ButtonSimple* button = createShipButton(ship)) {
            table->addItem(button);
        }
    }
    // The table is measured after it has been filled. With a view of 800 x 400 and a table of 1200
    // x 300 the inner area is 1200 x 400, and the table, anchored at its left middle, sits at (0,
    // 200), centred in height.
    const engine::Size viewSize = _scrollView->getContentSize();
    const engine::Size tableSize = table->getContentSize();
    const engine::Size inner(std::max(viewSize.width, tableSize.width), std::max(viewSize.height, tableSize.height));
    _scrollView->setInnerContainerSize(inner);
    table->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    table->setPosition(engine::Vec2(0.0f, inner.height * 0.5f));
    _scrollView->addChild(table);
}

ButtonSimple* MenuViewerSelectShip::createShipButton(const VariantMap& ship) {
    auto* button =
        _psdScene ? dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplate(kShipTemplate)) : nullptr;
    if (!button) {
        KVLog("MenuViewerSelectShip::createShipButton() -> template missing [%s]", kShipTemplate);
        return nullptr;
    }
    const int serial = Helper::getMapInt(ship, "Serial_TRVQ");
    Zarezaduv* data = Zarezaduv::getInstance();
    // btnShipTapped finds the row again by this tag, so it must stay the serial and not become a
    // list index.
    button->setTag(serial);
    button->setVisible(true);
    setLabel(button, "TRVQ", std::to_string(serial));
    setLabel(button, "SHIPGRADE", data->getShipGradeName(serial));
    setLabel(button, "SHIPCLASS", Ship::classToAbbr(static_cast<EShipClass>(basicClassOf(ship))));
    setLabel(button, "SHIPNAME",
             LocalizationSystem::getInstance()->getLocalizedString(Helper::getMapString(ship, "FrameName")));
    if (auto* image = Helper::findNodeByName<engine::Sprite>(button, "ImageSmall")) {
        image->setTexture(data->getAssetShipUIFolder(serial) + "ImageSmall.png");
    }
    const int shop = Helper::getMapInt(ship, "Shop");
    // "Shop" 0 hides the price and leaves the nodes below as the template has them. Otherwise 1
    // shows SHOP, 2 shows RESEARCH, and "Type" picks STEEL for 0 or GOLD for 1; other values show
    // neither of the pair.
    setChildVisible(button, "PRICE", shop != 0);
    if (shop != 0) {
        setLabel(button, "COST", Helper::toStringShort(Helper::getMapInt(ship, "ValueDefault")));
        setChildVisible(button, "SHOP", shop == 1);
        setChildVisible(button, "RESEARCH", shop == 2);
        const int type = Helper::getMapInt(ship, "Type");
        setChildVisible(button, "STEEL", type == 0);
        setChildVisible(button, "GOLD", type == 1);
    }
    button->addClickEventListener([this](engine::Ref* sender) { btnShipTapped(sender); });
    return button;
}

// The pointer refers into _ships, so it lasts no longer than this screen and must not be kept
// across a change of that vector.
const VariantMap* MenuViewerSelectShip::findShipByTRVQ(int serial) const {
    for (const VariantMap& ship : _ships) {
        if (Helper::getMapInt(ship, "Serial_TRVQ") == serial) {
            return &ship;
        }
    }
    return nullptr;
}

ButtonToggle* MenuViewerSelectShip::getNationButton(int nation) const {
    const auto found = _nationButtons.find(nation);
    return found == _nationButtons.end() ? nullptr : found->second;
}

ButtonToggle* MenuViewerSelectShip::getShipClassButton(int shipClass) const {
    const auto found = _shipClassButtons.find(shipClass);
    return found == _shipClassButtons.end() ? nullptr : found->second;
}

void MenuViewerSelectShip::btgNationTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        // Passes on the current filter, which may already be a fallback. The filter it replaced is
        // not remembered, so returning to the earlier nation does not bring it back.
        setNationAndShipClass(toggle->getTag(), _shipClass);
    }
}

void MenuViewerSelectShip::btnShipClassTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        setNationAndShipClass(_nation, toggle->getTag());
    }
}

void MenuViewerSelectShip::btnShipTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Without a selection callback a tap does nothing, so the code that opens this screen has to
    // set one.
    if (!button || !_selectionCallback) {
        return;
    }
    if (const VariantMap* ship = findShipByTRVQ(button->getTag())) {
        // The callback may take this screen away; the row is copied first.
        const VariantMap chosen = *ship;
        _selectionCallback(chosen);
    }
}
