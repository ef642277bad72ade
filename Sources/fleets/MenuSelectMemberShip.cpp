/*
 * Builds the ship chooser and keeps its selection. The nation data and the given ships are first
 * sorted into maps by nation and basic class, and a hidden scroll view is then built for each
 * public nation and class. Flag and class taps go through showScroll(), which swaps the visible
 * view; a ship tap copies that ship into the selection fields and redraws the member's bar. The
 * select button passes the screen to the callback, which can read the choice from the getters. The
 * node pointers kept here are plain references to children that the scene graph owns.
 */
#include "fleets/MenuSelectMemberShip.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/ButtonToggle.h"
#include "ui/ButtonToggleText.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTableHorizontal.h"
#include "ui/MenuMemberIcon.h"

#include <algorithm>
#include <new>

namespace {

// Inclusive upper bound of the class loops, so kClassKeys must have an entry for each index from 0
// up to it.
constexpr int kLastBasicClass = SHIP_CLASS_SS;
constexpr const char* kFont = "Roboto-Bold";
// Indexed by basic class number. The same index becomes the button's tag, so reordering the keys
// would put a caption on the wrong class.
constexpr const char* kClassKeys[] = {"LS_MENU_PURCHASE_CLASS_BUTTON_DD", "LS_MENU_PURCHASE_CLASS_BUTTON_CL",
                                      "LS_MENU_PURCHASE_CLASS_BUTTON_CA", "LS_MENU_PURCHASE_CLASS_BUTTON_BB",
                                      "LS_MENU_PURCHASE_CLASS_BUTTON_CV", "LS_MENU_PURCHASE_CLASS_BUTTON_SS"};
constexpr const char* kShipBack = "menu_select_ship_back.png";
constexpr const char* kShipWater = "menu_select_ship_water.png";
constexpr engine::Color4B kBarColour(0, 0, 0, 120);
constexpr engine::Color4B kBlack(0, 0, 0, 255);
constexpr engine::Color4B kWhite(255, 255, 255, 255);
constexpr engine::Color3B kFlagTint(100, 100, 100);
constexpr float kBarSpacing = 10.0f;
constexpr float kClassSpacing = 20.0f;
constexpr float kSelectMinWidth = 180.0f;
constexpr float kSelectButtonY = 40.0f;
constexpr float kAreaGap = 60.0f;
constexpr float kViewInset = 40.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// May return null, which callers test before adding the label.
engine::Label* createLabel(const std::string& text, float size, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
    if (label) {
        label->setTextColor(colour);
    }
    return label;
}

// Uses find() rather than operator[], so a lookup of an unknown key gives null and leaves no empty
// entry behind.
template <typename T> T* findIn(const std::map<int, T*>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

MenuSelectMemberShip* MenuSelectMemberShip::create(const VariantMap& member, const VariantVector& ships,
                                                   const Callback& callback) {
    auto* screen = new (std::nothrow) MenuSelectMemberShip();
    if (screen && screen->init(member, ships, callback)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

MenuSelectMemberShip::MenuSelectMemberShip() : MenuSceneLayer(kType) {}

std::string MenuSelectMemberShip::getDescription() const { return "MenuSelectMemberShip"; }

// The order of the steps matters. Nations and ships are read before the views and flags made from
// them, the class bar comes before the ship area that measures it, and showScroll() comes last of
// these because it needs the views and both button bars.
bool MenuSelectMemberShip::init(const VariantMap& member, const VariantVector& ships, const Callback& callback) {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    KVLog("MenuSelectMemberShip runScene()");
    // Kept as a copy, since createPlayerBar() reads the name, fleet and icon from it later.
    _member = member;
    _callback = callback;
    _shipID = Helper::getMapInt(member, "ShipID");
    _shipType = Helper::getMapInt(member, "ShipType");
    _shipName = Helper::getMapString(member, "ShipName");
    readNations();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    createBackGroundPatternTiled("pattern/menu_check.png");
    updateShipData(ships);
    createClassBar();
    createPlayerBar();
    createShipArea();
    createNationBar();
    // Opens on nation 1 and class 0. If there is no view for that pair, none is shown until a tap
    // selects one that exists.
    showScroll(1, 0);
    createTopLinePatternTiled("pattern/m_top_blue_gradient.png");
    createTitle("LS_SELECT_SHIP");
    createButtonBack();
    createButtonChat();
    createButtonOptions();
    return true;
}

void MenuSelectMemberShip::readNations() {
    for (const VariantMap& nation : Zarezaduv::getInstance()->getNationsData()) {
        // Nations with "Public" 0 get no flag and no views. The order of the remaining rows is the
        // order of the flags in the bar.
        if (Helper::getMapInt(nation, "Public") == 0) {
            continue;
        }
        const int id = Helper::getMapInt(nation, "ID");
        _publicNations.push_back(id);
        _nationFlags[id] = Helper::getMapString(nation, "ButtonFlag");
    }
}

// Groups the ships by the nation and basic class of their type, both looked up from the serial. A
// ship with ID 7 whose type belongs to nation 2 and class 3 lands in _shipsByNationClass[2][3].
// Ships of non-public nations are stored too, but no view is built for them.
void MenuSelectMemberShip::updateShipData(const VariantVector& ships) {
    Zarezaduv* data = Zarezaduv::getInstance();
    for (const Variant& item : ships) {
        // The type is checked before asValueMap(), so one malformed entry costs that entry and not
        // the whole list.
        if (item.getType() != Variant::Type::MAP) {
            KVLog("MenuSelectMemberShip::updateShipData() -> ship is not a map, skipped");
            continue;
        }
        const VariantMap& ship = item.asValueMap();
        ShipData record;
        record.shipID = Helper::getMapInt(ship, "ID");
        record.serial = Helper::getMapInt(ship, "Type");
        record.nation = data->getShipNation(record.serial);
        record.name = Helper::getMapString(ship, "Name");
        const int basic = static_cast<int>(data->getShipClassBasic(record.serial));
        _shipsByNationClass[record.nation][basic].push_back(record);
    }
}

void MenuSelectMemberShip::createClassBar() {
    auto* bar = MenuLayoutBoxVerticalReverse::create(kClassSpacing);
    if (!bar) {
        return;
    }
    for (int shipClass = 0; shipClass <= kLastBasicClass; ++shipClass) {
        ButtonToggleText* toggle = ButtonToggleText::create(kClassKeys[shipClass], kClassKeys[shipClass]);
        if (!toggle) {
            continue;
        }
        // The tag carries the class number to btnClassTapped().
        toggle->setTag(shipClass);
        toggle->addClickEventListener([this](engine::Ref* sender) { btnClassTapped(sender); });
        bar->addChild(toggle);
        _classButtons[shipClass] = toggle;
    }
    // The layout must run before createShipArea(), which takes this bar's width to find where the
    // free space starts.
    bar->forceDoLayout();
    // With the anchor at the left edge, position x plus width is the bar's right edge;
    // createShipArea() relies on that.
    bar->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    bar->setPosition(engine::Vec2(_workArea.getMinX() + kMargin, _workArea.getMidY()));
    addChild(bar);
    _classBar = bar;
}

void MenuSelectMemberShip::createPlayerBar() {
    // The height is chosen so that the bar reaches down to y 0: with a work area top of 720 it is
    // 640, and the position below comes to 720 - 80 - 640 = 0.
    const float height = _workArea.getMaxY() - kTopGap;
    _playerBar = engine::LayerColor::create(kBarColour, kPlayerBarWidth, height);
    if (!_playerBar) {
        return;
    }
    _playerBar->setPosition(
        engine::Vec2(_workArea.getMaxX() - kPlayerBarWidth, _workArea.getMaxY() - kTopGap - height));
    addChild(_playerBar);
    auto* box = MenuLayoutBoxVerticalReverse::create(kBarSpacing);
    if (box) {
        if (engine::Label* name = createLabel(Helper::getMapString(_member, "Name"), 24.0f, kWhite)) {
            name->enableOutline(kBlack, 1);
            name->enableShadow(kBlack, engine::Size(1.0f, -1.0f));
            box->addChild(name);
        }
        if (engine::Label* fleet = createLabel(Helper::getMapString(_member, "ClanName"), 18.0f, kWhite)) {
            fleet->enableOutline(kBlack, 1);
            box->addChild(fleet);
        }
        if (MenuMemberIcon* icon =
                MenuMemberIcon::create(Helper::getMapInt(_member, "Icon"), Helper::getMapInt(_member, "Paid"), 0)) {
            box->addChild(icon);
        }
        box->forceDoLayout();
        box->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        box->setPosition(engine::Vec2(kPlayerBarWidth * 0.5f, height - kMargin));
        _playerBar->addChild(box);
    }
    // Needs _playerBar, and returns at once without it.
    updatePlayerShip();
    ButtonTextWhite* select = ButtonTextWhite::create(
        "LS_SELECT", [this](engine::Ref* sender) { btnSelectTapped(sender); }, kSelectMinWidth);
    if (select) {
        select->setPosition(engine::Vec2(kPlayerBarWidth * 0.5f, kSelectButtonY));
        _playerBar->addChild(select);
    }
}

// Replaces the button of the selected ship with a new one built from the selection fields. It gets
// no click listener, so it serves as a display.
void MenuSelectMemberShip::updatePlayerShip() {
    if (!_playerBar) {
        return;
    }
    engine::Vec2 position(kPlayerBarWidth * 0.5f, _playerBar->getContentSize().height * 0.5f);
    if (_playerShipButton) {
        // The position is read before removal, because removeFromParent() may free the button. The
        // first call has no old button and uses the middle of the bar.
        position = _playerShipButton->getPosition();
        _playerShipButton->removeFromParent();
        _playerShipButton = nullptr;
    }
    ShipData ship;
    ship.shipID = _shipID;
    // A member without a ship type is drawn as serial 1. This affects the picture alone: _shipType
    // stays 0, and getSelectedShipType() still reports 0.
    ship.serial = _shipType == 0 ? 1 : _shipType;
    ship.name = _shipName;
    _playerShipButton = createShipButton(ship);
    if (_playerShipButton) {
        _playerShipButton->setName("ship");
        _playerShipButton->setPosition(position);
        _playerBar->addChild(_playerShipButton);
    }
}

// Builds all views up front, so that switching nation or class later is a change of visibility and
// no rebuild.
void MenuSelectMemberShip::createShipArea() {
    const float left = _classBar ? _classBar->getPositionX() + _classBar->getContentSize().width : _workArea.getMinX();
    const float right = _workArea.getMaxX() - kPlayerBarWidth - kMargin;
    // With a work area from 0 to 1280 and a class bar ending at 120, right is 960 and the width
    // 960 - 120 - 60 = 780. The area is placed against the right edge, at x 180, so the whole gap
    // lies beside the class bar.
    const float width = right - left - kAreaGap;
    const float height = _workArea.getMaxY() - kAreaTopGap;
    _shipArea = engine::LayerColor::create(kBarColour, width, height);
    if (!_shipArea) {
        return;
    }
    _shipArea->setPosition(engine::Vec2(right - width, _workArea.getMaxY() - kAreaTopGap - height));
    addChild(_shipArea);
    const engine::Size viewSize(width - kViewInset, height);
    for (int nation : _publicNations) {
        for (int shipClass = 0; shipClass <= kLastBasicClass; ++shipClass) {
            engine::ui::ScrollView* view = engine::ui::ScrollView::create();
            if (!view) {
                continue;
            }
            view->setBounceEnabled(true);
            view->setContentSize(viewSize);
            view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            view->setPosition(engine::Vec2(width * 0.5f, height * 0.5f));
            // Every view starts hidden, since they all lie on the same spot; showScroll() reveals
            // one.
            view->setVisible(false);
            // For a pair without ships operator[] inserts an empty list, so the reference is valid
            // and the view gets the "empty" label.
            const std::vector<ShipData>& ships = _shipsByNationClass[nation][shipClass];
            if (ships.empty()) {
                if (engine::Label* empty = createLabel(localized("LS_EMPTY"), 30.0f, kWhite)) {
                    empty->setPosition(engine::Vec2(viewSize.width * 0.5f, viewSize.height * 0.5f));
                    view->addChild(empty);
                }
            } else if (MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::create(viewSize.width, 10.0f)) {
                for (const ShipData& ship : ships) {
                    if (ButtonSimple* button = createShipButton(ship)) {
                        button->addClickEventListener([this](engine::Ref* sender) { btnShipTapped(sender); });
                        table->addItem(button);
                    }
                }
                // The inner container is never shorter than the view. In a view 580 high, a table
                // of 300 gives an inner height of 580 and one of 900 gives 900. Hanging the table
                // from the inner top keeps a short one at the top instead of the bottom. The
                // table's height is read after the last addItem(), when it is complete.
                const engine::Size inner(viewSize.width, std::max(viewSize.height, table->getContentSize().height));
                view->setInnerContainerSize(inner);
                table->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
                table->setPosition(engine::Vec2(0.0f, inner.height));
                view->addChild(table);
            }
            _shipArea->addChild(view);
            // Not an owning pointer: the view lives as a child of _shipArea.
            _scrolls[nation][shipClass] = view;
        }
    }
}

void MenuSelectMemberShip::createNationBar() {
    auto* bar = MenuLayoutBoxHorizontal::create(kBarSpacing);
    if (!bar) {
        return;
    }
    for (int nation : _publicNations) {
        ButtonToggle* toggle = ButtonToggle::create("", "", "menu_button_white.png", "menu_button_white.png");
        if (!toggle) {
            continue;
        }
        toggle->setScale9Enabled(true);
        // readNations() fills the flag name together with the id, so each nation in the loop has
        // an entry here.
        if (engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(_nationFlags[nation])) {
            flag->setColor(kFlagTint);
            // The stretchable background takes the flag's size, which makes the whole flag the tap
            // area. Without a flag sprite the toggle keeps its own size and still works.
            toggle->setContentSize(flag->getContentSize());
            flag->setPosition(engine::Vec2(flag->getContentSize().width * 0.5f, flag->getContentSize().height * 0.5f));
            toggle->addChild(flag);
        }
        // The tag carries the nation id to btnNationTapped().
        toggle->setTag(nation);
        toggle->addClickEventListener([this](engine::Ref* sender) { btnNationTapped(sender); });
        bar->addChild(toggle);
        _nationButtons[nation] = toggle;
    }
    bar->forceDoLayout();
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setPosition(engine::Vec2(_workArea.getMidX(), _workArea.getMaxY() - kTopGap));
    addChild(bar);
    _nationBar = bar;
}

// Makes the button for both the ship tables and the member's bar. Position and click listener are
// left to the caller, and any part that fails to load is left off the button.
ButtonSimple* MenuSelectMemberShip::createShipButton(const ShipData& ship) {
    ButtonSimple* button = ButtonSimple::create(kShipBack, kShipBack, kShipBack, engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const engine::Size size(kShipButtonWidth, kShipButtonHeight);
    button->setScale9Enabled(true);
    button->setContentSize(size);
    // btnShipTapped() finds the ship again by this tag.
    button->setTag(ship.shipID);
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    if (engine::Sprite* water = engine::Sprite::createWithSpriteFrameName(kShipWater)) {
        water->setPosition(centre);
        button->addChild(water);
    }
    if (engine::Sprite* picture = engine::Sprite::create(data->getAssetShipUIFolder(ship.serial) + "ImageSmall.png")) {
        picture->setPosition(centre);
        button->addChild(picture);
    }
    const std::string shipName = localized(data->getShipName(ship.serial));
    // The top line prefers the ship's own name and falls back to its type's name. The bottom line
    // shows the short class and the type name in either case, so a renamed ship can still be
    // recognised.
    if (engine::Label* name = createLabel(ship.name.empty() ? shipName : ship.name, 16.0f, kBlack)) {
        name->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        name->setPosition(engine::Vec2(kBarSpacing, size.height - kBarSpacing));
        button->addChild(name);
    }
    if (auto* row = MenuLayoutBoxHorizontal::create(5.0f)) {
        if (MenuGrade* grade = MenuGrade::create(data->getShipGrade(ship.serial))) {
            row->addChild(grade);
        }
        const int basic = static_cast<int>(data->getShipClassBasic(ship.serial));
        const std::string text = localized(Zarezaduv::getShipClassNameShort(basic)) + " " + shipName;
        if (engine::Label* label = createLabel(text, 14.0f, kBlack)) {
            row->addChild(label);
        }
        // Runs after the grade and label are added, so the row is sized around both.
        row->forceDoLayout();
        row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        row->setPosition(engine::Vec2(kBarSpacing, kBarSpacing));
        button->addChild(row);
    }
    return button;
}

// Switches the view and the two toggles to the given pair. The old ones are turned off before the
// new ones are turned on, so a part that does not change ends up on: when another nation is
// tapped, the class toggle goes off and on again. Pairs without a view or button are passed over.
void MenuSelectMemberShip::showScroll(int nation, int shipClass) {
    if (engine::ui::ScrollView* shown = getScroll(_nation, _shipClass)) {
        shown->setVisible(false);
    }
    if (engine::ui::ScrollView* next = getScroll(nation, shipClass)) {
        next->setVisible(true);
    }
    if (ButtonToggle* old = getNationButton(_nation)) {
        old->setToggleState(false);
    }
    if (ButtonToggle* old = getClassButton(_shipClass)) {
        old->setToggleState(false);
    }
    // Stored after the old pair has been switched off, because the lookups above still need the
    // previous values.
    _nation = nation;
    _shipClass = shipClass;
    if (ButtonToggle* now = getNationButton(nation)) {
        now->setToggleState(true);
    }
    if (ButtonToggle* now = getClassButton(shipClass)) {
        now->setToggleState(true);
    }
}

// Safe to call with any pair: an unknown nation or class gives null and adds nothing to the map.
engine::ui::ScrollView* MenuSelectMemberShip::getScroll(int nation, int shipClass) const {
    const auto classes = _scrolls.find(nation);
    return classes == _scrolls.end() ? nullptr : findIn(classes->second, shipClass);
}

ButtonToggle* MenuSelectMemberShip::getNationButton(int nation) const { return findIn(_nationButtons, nation); }

ButtonToggle* MenuSelectMemberShip::getClassButton(int shipClass) const { return findIn(_classButtons, shipClass); }

void MenuSelectMemberShip::btnNationTapped(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        // Keeps the current class and changes the nation; btnClassTapped() does the reverse.
        showScroll(node->getTag(), _shipClass);
    }
}

void MenuSelectMemberShip::btnClassTapped(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        showScroll(_nation, node->getTag());
    }
}

// Searches all groups for the tapped id and takes the first match, in ascending order of nation
// and class. An id that is not found leaves the selection as it was.
void MenuSelectMemberShip::btnShipTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) {
        return;
    }
    for (const auto& classes : _shipsByNationClass) {
        for (const auto& ships : classes.second) {
            for (const ShipData& ship : ships.second) {
                if (ship.shipID == node->getTag()) {
                    // The three fields are set before updatePlayerShip(), which draws from them.
                    // The button it removes is the one in the member's bar, not the tapped button
                    // in the table.
                    _shipID = ship.shipID;
                    _shipType = ship.serial;
                    _shipName = ship.name;
                    updatePlayerShip();
                    return;
                }
            }
        }
    }
}

void MenuSelectMemberShip::btnSelectTapped(engine::Ref* /*sender*/) {
    // Calling an empty std::function would throw, hence the test. Without an earlier ship tap the
    // callback sees the member's own ship, as read in init(). The screen does not close itself
    // here.
    if (_callback) {
        _callback(this);
    }
}
