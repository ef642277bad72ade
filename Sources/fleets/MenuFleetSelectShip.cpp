/*
 * Shows a list of ships one nation and one basic class at a time, and passes the tapped one on.
 * init() copies the usable entries, adds static data to them and counts them, then sets up the
 * toggles and limits and picks a starting nation and class. From then on each toggle tap goes
 * through setNationAndShipClass(), which refreshes the toggles and rebuilds the row of ship
 * buttons. Node tags carry the nation, class or ship ID from the builders to the tap handlers.
 */
#include "fleets/MenuFleetSelectShip.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "fleets/ConquerManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/PsdScene.h"

#include <limits>
#include <new>

namespace {

// The loops over the basic classes run from 0 up to and including this value.
constexpr EShipClass kLastBasicClass = SHIP_CLASS_SS;
constexpr engine::Color4B kLimitRed(255, 0, 0, 255);
constexpr engine::Color4B kLimitWhite(255, 255, 255, 255);
constexpr engine::Color3B kDisabledTint(0, 0, 0);

std::string classAbbreviation(int shipClass) { return Ship::classToAbbr(static_cast<EShipClass>(shipClass)); }

} // namespace

MenuFleetSelectShip* MenuFleetSelectShip::createDefault(const VariantVector& ships, int currentShipID) {
    // With an empty limit map getShipCountLimit() returns the largest int for each class, so the
    // ship counts alone decide which classes are enabled.
    return create(kLayoutPath, ships, currentShipID, ClassCounts());
}

MenuFleetSelectShip* MenuFleetSelectShip::createWithLimits(const VariantVector& ships, int currentShipID,
                                                           const ClassCounts& limits) {
    return create(kLayoutPath, ships, currentShipID, limits);
}

MenuFleetSelectShip* MenuFleetSelectShip::create(const std::string& layout, const VariantVector& ships,
                                                 int currentShipID, const ClassCounts& limits) {
    auto* popup = new (std::nothrow) MenuFleetSelectShip();
    if (popup && popup->init(layout, ships, currentShipID, limits)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

std::string MenuFleetSelectShip::getDescription() const { return "MenuFleetSelectShip"; }

bool MenuFleetSelectShip::init(const std::string& layout, const VariantVector& ships, int currentShipID,
                               const ClassCounts& limits) {
    if (!MenuPopupPsd::init(layout, true)) {
        return false;
    }
    // Entries that are not maps are dropped here, so the later loops can call asValueMap() on each
    // element of _ships without checking its type.
    for (size_t index = 0; index < ships.size(); ++index) {
        if (ships[index].getType() == Variant::Type::MAP) {
            _ships.push_back(ships[index]);
        } else {
            KVLog("MenuFleetSelectShip::init() -> ship is not a map, skipped [%zu]", index);
        }
    }
    // The order matters from here on: the nation toggles read the counts that addShipData() fills,
    // and chooseStart() needs the toggles, the scroll view and the limits to be in place before it
    // draws the first selection.
    addShipData();
    createNationToggles();
    createClassButtons();
    _scrollView = Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, kScrollName);
    if (!_scrollView) {
        KVLog("MenuFleetSelectShip::init() -> ship list missing [%s]", kScrollName);
    }
    _limits = limits;
    showLimits();
    chooseStart(currentShipID);
    return true;
}

void MenuFleetSelectShip::addShipData() {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Taken by reference so that the added keys stay in _ships. The filter in updateShipsScroll()
    // and the map given to the selection callback both use them. Two ships of nation 1 in class 0
    // and one in class 2 give _nationCounts[1] = 3 and _nationClassCounts[1] = {0: 2, 2: 1}.
    for (Variant& item : _ships) {
        VariantMap& ship = item.asValueMap();
        const int serial = Helper::getMapInt(ship, "Type");
        const int nation = data->getShipNation(serial);
        const int basic = static_cast<int>(data->getShipClassBasic(serial));
        ship["FrameName"] = data->getShipName(serial);
        ship["Nation"] = nation;
        // The basic class is stored, the same number the class toggles carry as their tag, so the
        // two can be compared directly.
        ship["Class"] = basic;
        ship["Grade"] = static_cast<int>(data->getShipGrade(serial));
        ++_nationCounts[nation];
        ++_nationClassCounts[nation][basic];
    }
}

// Looks up with find() because operator[] would insert entries and cannot be used in a const
// method. An unknown nation or class counts as 0.
int MenuFleetSelectShip::countOf(int nation, int shipClass) const {
    const auto classes = _nationClassCounts.find(nation);
    if (classes == _nationClassCounts.end()) {
        return 0;
    }
    const auto count = classes->second.find(shipClass);
    return count == classes->second.end() ? 0 : count->second;
}

void MenuFleetSelectShip::createNationToggles() {
    engine::Node* flags = _psdScene ? Helper::findNodeByName(_psdScene, "flags") : nullptr;
    if (!flags) {
        KVLog("MenuFleetSelectShip::createNationToggles() -> layer missing [flags]");
        return;
    }
    // The layout decides how many nations there are: the loop stops at the first number without a
    // toggle, so the toggles must be numbered without a gap from kDefaultNation.
    for (int nation = kDefaultNation;; ++nation) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(flags, "#toggle_" + std::to_string(nation));
        if (!toggle) {
            break;
        }
        const auto found = _nationCounts.find(nation);
        const int count = found == _nationCounts.end() ? 0 : found->second;
        // A nation without ships shows an empty text instead of "0".
        Helper::findNodeByNameSetText(toggle, "COUNT", count > 0 ? std::to_string(count) : std::string());
        toggle->setTag(nation);
        toggle->addClickEventListener([this](engine::Ref* sender) { btgNationTapped(sender); });
        // Set once here, because the ship counts do not change after init(). The class toggles, in
        // contrast, are enabled anew for each selected nation.
        toggle->setEnabled(isNationEnabled(nation));
        _nationButtons[nation] = toggle;
    }
}

void MenuFleetSelectShip::createClassButtons() {
    engine::Node* classes = _psdScene ? Helper::findNodeByName(_psdScene, "classes") : nullptr;
    if (!classes) {
        KVLog("MenuFleetSelectShip::createClassButtons() -> layer missing [classes]");
        return;
    }
    for (int shipClass = 0; shipClass <= kLastBasicClass; ++shipClass) {
        // The node name is built from the class abbreviation in lower case, so a layout toggle
        // must follow that abbreviation to be found.
        const std::string name = "#toggle_" + Helper::toLowerCaseString(classAbbreviation(shipClass));
        auto* toggle = Helper::findNodeByName<ButtonToggle>(classes, name);
        if (!toggle) {
            // A missing class toggle is skipped and the search goes on, unlike the nation loop,
            // which ends at the first gap.
            continue;
        }
        toggle->setTag(shipClass);
        toggle->addClickEventListener([this](engine::Ref* sender) { btnShipClassTapped(sender); });
        _shipClassButtons[static_cast<EShipClass>(shipClass)] = toggle;
    }
}

void MenuFleetSelectShip::showLimits() {
    // Only classes with an entry in _limits are written; the label of an unlimited class keeps the
    // text of the layout.
    for (const auto& limit : _limits) {
        setCountLimit(Helper::findNodeByName<engine::Label>(_psdScene, "LIMIT_" + classAbbreviation(limit.first)),
                      limit.second);
    }
}

void MenuFleetSelectShip::setCountLimit(engine::Label* label, int n) {
    if (!label) {
        return;
    }
    label->setString(std::to_string(n));
    label->setTextColor(n < 1 ? kLimitRed : kLimitWhite);
}

// Starts on the nation and class of the current ship. An ID that is not in the list leaves nation
// 1 and DD as the first guess, which is then tested in the same way.
void MenuFleetSelectShip::chooseStart(int currentShipID) {
    int nation = kDefaultNation;
    EShipClass shipClass = SHIP_CLASS_DD;
    for (const Variant& item : _ships) {
        const VariantMap& ship = item.asValueMap();
        if (Helper::getMapInt(ship, "ID") == currentShipID) {
            nation = Helper::getMapInt(ship, "Nation");
            shipClass = static_cast<EShipClass>(Helper::getMapInt(ship, "Class"));
            break;
        }
    }
    // The pair is dropped as a whole. If the current ship is of nation 3 and its class has a limit
    // of 0, the search begins again at nation 1 and may land on another nation, even when nation 3
    // has other classes open.
    if (!isNationEnabled(nation) || !isShipClassEnabled(nation, shipClass)) {
        nation = kDefaultNation;
        for (int candidate = kDefaultNation; candidate <= kLastNation; ++candidate) {
            if (isNationEnabled(candidate)) {
                nation = candidate;
                break;
            }
        }
        // The class is searched within the nation just chosen. If none of its classes has both a
        // ship and room, DD stays selected.
        shipClass = SHIP_CLASS_DD;
        for (int candidate = 0; candidate <= kLastBasicClass; ++candidate) {
            if (isShipClassEnabled(nation, static_cast<EShipClass>(candidate))) {
                shipClass = static_cast<EShipClass>(candidate);
                break;
            }
        }
    }
    setNationAndShipClass(nation, shipClass);
}

// Looks at the ship count only; a nation whose classes are all at their limit still counts as
// enabled.
bool MenuFleetSelectShip::isNationEnabled(int nation) const {
    const auto found = _nationCounts.find(nation);
    return found != _nationCounts.end() && found->second > 0;
}

bool MenuFleetSelectShip::isShipClassEnabled(int nation, EShipClass shipClass) const {
    // A class needs both a ship in the nation and room under its limit. Three ships with a limit
    // of 0 give false, and so does a limit of 2 with no ship.
    return countOf(nation, shipClass) > 0 && getShipCountLimit(shipClass) > 0;
}

int MenuFleetSelectShip::getShipCountLimit(EShipClass shipClass) const {
    const auto found = _limits.find(shipClass);
    return found == _limits.end() ? std::numeric_limits<int>::max() : found->second;
}

// The one place where the selection changes. The state of each toggle is derived from the new
// pair, so at most one nation and one class are switched on, whichever was on before.
void MenuFleetSelectShip::setNationAndShipClass(int nation, EShipClass shipClass) {
    _nation = nation;
    _shipClass = shipClass;
    for (const auto& entry : _nationButtons) {
        entry.second->setToggleState(entry.first == nation);
    }
    for (const auto& entry : _shipClassButtons) {
        // The class counts belong to the selected nation, so they are written again on each
        // change. At 0 the "label_count" node is hidden.
        const int count = countOf(nation, entry.first);
        Helper::findNodeByNameSetText(entry.second, "COUNT", std::to_string(count));
        Helper::findNodeByNameSetVisible(entry.second, "label_count", count >= 1);
        entry.second->setEnabled(isShipClassEnabled(nation, entry.first));
        entry.second->setToggleState(entry.first == shipClass);
    }
    updateShipsScroll();
}

void MenuFleetSelectShip::updateShipsScroll() {
    if (!_scrollView) {
        return;
    }
    // The row is built from nothing on each call, so the old buttons have to go first or they
    // would pile up under the new ones.
    _scrollView->removeAllChildren();
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kSpacing);
    if (!row) {
        return;
    }
    for (const Variant& item : _ships) {
        const VariantMap& ship = item.asValueMap();
        if (Helper::getMapInt(ship, "Nation") != _nation || Helper::getMapInt(ship, "Class") != _shipClass) {
            continue;
        }
        if (ButtonSimple* button = createShipButton(ship)) {
            row->addChild(button);
        }
    }
    // The row must be laid out before its size is read, because that size decides the placing and
    // the scroll range below.
    row->forceDoLayout();
    const engine::Size view = _scrollView->getContentSize();
    const engine::Size size = row->getContentSize();
    // A row narrower than the view is centred: 500 in a view of 800 sits around x = 400. A row of
    // 800 or more is anchored at the left edge, so that scrolling starts with its first ship.
    if (view.width > size.width) {
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    } else {
        row->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        row->setPosition(engine::Vec2(0.0f, view.height * 0.5f));
    }
    _scrollView->setInnerContainerSize(size);
    _scrollView->addChild(row);
}

// The abbreviation shown comes from _shipClass and not from the map, so the ship passed in must
// belong to the selected class.
ButtonSimple* MenuFleetSelectShip::createShipButton(const VariantMap& ship) {
    // The cast also gives null when the template's root is not a ButtonSimple; the caller then
    // leaves that ship out of the row.
    auto* button =
        _psdScene ? dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplate(kShipTemplate)) : nullptr;
    if (!button) {
        KVLog("MenuFleetSelectShip::createShipButton() -> template missing [%s]", kShipTemplate);
        return nullptr;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    LocalizationSystem* texts = LocalizationSystem::getInstance();
    const int shipID = Helper::getMapInt(ship, "ID");
    const int serial = Helper::getMapInt(ship, "Type");
    // btnShipTapped() finds the ship's map again through this tag.
    button->setTag(shipID);
    button->setVisible(true);
    if (engine::Node* grade = Helper::findNodeByName(button, "GRADE")) {
        if (auto* label = Helper::getChildByPath<engine::Label>(grade, "GRADE")) {
            label->setString(data->getShipGradeName(serial));
        }
    }
    Helper::findNodeByNameSetText(button, "CUSTOMNAME", Helper::getMapString(ship, "Name"));
    // Cleared first, so that only a ship guarding a city ends up with a status text.
    Helper::findNodeByNameSetText(button, "STATUS", "");
    Helper::findNodeByNameSetText(button, "CLASSNAME", classAbbreviation(_shipClass));
    Helper::findNodeByNameSetText(button, "SHIPNAME", texts->getLocalizedString(data->getShipName(serial)));
    Helper::findNodeByNameSetVisible(button, "ICON_DEFENSE", false);
    auto* image = Helper::findNodeByName<engine::Sprite>(button, "ImageSmall");
    if (image) {
        image->setTexture(data->getAssetShipUIFolder(serial) + "ImageSmall.png");
    }
    if (ConquerManager::getInstance()->isCityDefenderPlayerShip(shipID)) {
        Helper::findNodeByNameSetText(button, "STATUS", texts->getLocalizedString("LS_ASSIGNED"));
        Helper::findNodeByNameSetVisible(button, "ICON_DEFENSE", true);
    }
    // This check is separate from the guard status above. A guarding ship stays enabled as long as
    // it is ready, while a ship that is not ready is disabled and its image tinted black.
    const ShipValidationState state = GameLogic::checkShipValid(ship);
    Helper::findNodeByNameSetVisible(button, "SHIPNOTVALIDSTATUS", !state.isReady());
    if (!state.isReady()) {
        Helper::findNodeByNameSetText(button, "SHIPNOTVALIDSTATUS", GameLogic::getShipValidText(state));
        button->setEnabled(false);
        if (image) {
            image->setColor(kDisabledTint);
        }
    }
    button->addClickEventListener([this](engine::Ref* sender) { btnShipTapped(sender); });
    return button;
}

ButtonToggle* MenuFleetSelectShip::getNationButton(int nation) const {
    const auto found = _nationButtons.find(nation);
    return found == _nationButtons.end() ? nullptr : found->second;
}

ButtonToggle* MenuFleetSelectShip::getShipClassButton(EShipClass shipClass) const {
    const auto found = _shipClassButtons.find(shipClass);
    return found == _shipClassButtons.end() ? nullptr : found->second;
}

void MenuFleetSelectShip::btgNationTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        // Keeps the selected class and changes only the nation; a tap on a class does the reverse.
        setNationAndShipClass(toggle->getTag(), _shipClass);
    }
}

void MenuFleetSelectShip::btnShipClassTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        setNationAndShipClass(_nation, static_cast<EShipClass>(toggle->getTag()));
    }
}

void MenuFleetSelectShip::btnShipTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Without a callback the tap just closes the popup. The first entry with the button's ID is
    // the one handed over.
    if (button && _selectionCallback) {
        for (const Variant& item : _ships) {
            if (Helper::getMapInt(item.asValueMap(), "ID") == button->getTag()) {
                // The callback may close this popup; the map is copied first.
                const VariantMap chosen = item.asValueMap();
                _selectionCallback(chosen);
                break;
            }
        }
    }
    close();
}
